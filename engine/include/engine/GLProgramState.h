// A program together with the values of its uniforms; what a sprite draws with.
#pragma once

#include "engine/GLProgram.h"
#include "engine/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

/// The uniform values for one program. Values start at 0. Setting a uniform the program does not declare is
/// remembered (getUniformFloat reads it back) but reaches no pixel.
class GLProgramState : public Ref
{
public:
    /// A new state of `program`, not shared; autoreleased. Null when `program` is null.
    static GLProgramState* create(GLProgram* program);
    /// The shared state of a program: one per program, the same object for every caller, so a uniform set by
    /// one user is seen by all. Null when `program` is null.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    /// The shared state of the program cached under `name` (GLProgramCache); null when there is none.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    /// Forgets every shared state (tests, shutdown).
    static void clearSharedStates();

    GLProgram* getGLProgram() const { return _program.get(); }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value) { setUniformFloat(name, static_cast<float>(value)); }
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    /// The first component of uniform `name`; 0 when never set.
    float getUniformFloat(const std::string& name) const;
    /// The first two components of uniform `name`; zero when never set.
    Vec2 getUniformVec2(const std::string& name) const;
    /// The floats of the declared uniforms in declaration order (what programs receive).
    const float* getUniformData() const { return _values.data(); }
    /// Number of floats getUniformData holds.
    size_t getUniformCount() const { return _values.size(); }

private:
    GLProgramState() = default;
    bool init(GLProgram* program);
    void set(const std::string& name, const float* v, int n);
    float* find(const std::string& name, int* components);
    const float* find(const std::string& name, int* components) const;

    RefPtr<GLProgram> _program;
    std::vector<float> _values;
    std::unordered_map<std::string, std::vector<float>> _undeclared;
};

} // namespace engine
