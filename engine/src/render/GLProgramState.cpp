/*
 * Holds uniform values for a program: declared uniforms live in one float array laid out by the
 * program's offsets, undeclared ones in a map by name. Setters go through set; getters try the
 * declared slot first and the map second, giving zero when neither has the name. States from
 * getOrCreateWithGLProgram are shared per program, while create makes a separate one.
 */
#include "engine/GLProgramState.h"

#include "engine/GLProgramCache.h"

#include <unordered_map>

namespace engine
{

namespace
{

std::unordered_map<const GLProgram*, RefPtr<GLProgramState>>& sharedStates()
{
    static std::unordered_map<const GLProgram*, RefPtr<GLProgramState>> states;
    return states;
}

} // namespace

bool GLProgramState::init(GLProgram* program)
{
    if (!program)
        return false;
    _program = program;
    // The array is sized here from the program's float count, so the program's uniforms must be
    // laid out before this runs; values start at zero.
    _values.assign(static_cast<size_t>(program->getUniformFloatCount()), 0.0f);
    return true;
}

GLProgramState* GLProgramState::create(GLProgram* program)
{
    auto* s = new GLProgramState();
    if (!s->init(program))
    {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (!program)
        return nullptr;
    // Callers asking for the same program get the same state, so a value one sets is seen by the
    // others.
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end())
        return it->second.get();
    auto s = RefPtr<GLProgramState>::adopt(new GLProgramState());
    s->init(program);
    return states.emplace(program, std::move(s)).first->second.get();
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name)
{
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLProgramState::clearSharedStates() { sharedStates().clear(); }

// The pointer leads into _values, so it must not be kept across an init, which assigns that array
// again.
float* GLProgramState::find(const std::string& name, int* components)
{
    int offset = _program ? _program->getUniformOffset(name, components) : -1;
    return offset < 0 ? nullptr : _values.data() + offset;
}

const float* GLProgramState::find(const std::string& name, int* components) const
{
    int offset = _program ? _program->getUniformOffset(name, components) : -1;
    return offset < 0 ? nullptr : _values.data() + offset;
}

void GLProgramState::set(const std::string& name, const float* v, int n)
{
    int components = 0;
    if (float* slot = find(name, &components))
    {
        // The declared width decides: (1, 2) set on a four-float uniform stores 1, 2, 0, 0, and
        // four values set on a two-float one lose the last two.
        for (int i = 0; i < components; ++i)
            slot[i] = i < n ? v[i] : 0.0f;
        return;
    }
    // Kept at the width given, so the getters can still find it by name.
    _undeclared[name].assign(v, v + n);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) { set(name, &value, 1); }

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    float v[2] = {value.x, value.y};
    set(name, v, 2);
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z)
{
    float v[3] = {x, y, z};
    set(name, v, 3);
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w)
{
    float v[4] = {x, y, z, w};
    set(name, v, 4);
}

float GLProgramState::getUniformFloat(const std::string& name) const
{
    if (const float* slot = find(name, nullptr))
        return slot[0];
    auto it = _undeclared.find(name);
    return it != _undeclared.end() && !it->second.empty() ? it->second[0] : 0.0f;
}

Vec2 GLProgramState::getUniformVec2(const std::string& name) const
{
    int components = 0;
    // A one-float uniform reads back with y as 0.
    if (const float* slot = find(name, &components))
        return {slot[0], components > 1 ? slot[1] : 0.0f};
    auto it = _undeclared.find(name);
    if (it == _undeclared.end() || it->second.empty())
        return {};
    return {it->second[0], it->second.size() > 1 ? it->second[1] : 0.0f};
}

} // namespace engine
