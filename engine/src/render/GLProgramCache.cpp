/*
 * Keeps one lazily created table of programs by name, filled with the default program when built.
 * Lookups hand out plain pointers while the table holds the references, so a caller that may
 * outlive an entry needs its own.
 */
#include "engine/GLProgramCache.h"

#include "engine/GLProgramState.h"

#include <memory>

namespace engine
{

namespace
{

std::unique_ptr<GLProgramCache>& instance()
{
    static std::unique_ptr<GLProgramCache> cache;
    return cache;
}

bool isDefaultName(const std::string& key)
{
    return key == GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP ||
           key == GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR;
}

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    auto& cache = instance();
    if (!cache)
        cache.reset(new GLProgramCache());
    return cache.get();
}

void GLProgramCache::destroyInstance()
{
    // Shared states are keyed by program address, so they go before the table lets go of the
    // programs.
    GLProgramState::clearSharedStates();
    instance().reset();
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

void GLProgramCache::loadDefaultGLPrograms()
{
    GLProgram* program = GLProgram::createDefault();
    // Both default names share this one program, and the handles keep it alive past the
    // autorelease.
    RefPtr<GLProgram> handle(program);
    _programs[GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP] = handle;
    _programs[GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR] = handle;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    if (program)
        _programs[key] = RefPtr<GLProgram>(program);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const
{
    auto it = _programs.find(key);
    return it != _programs.end() ? it->second.get() : nullptr;
}

// Default names are ignored here, though addGLProgram can still replace what they map to.
void GLProgramCache::removeGLProgram(const std::string& key)
{
    if (!isDefaultName(key))
        _programs.erase(key);
}

} // namespace engine
