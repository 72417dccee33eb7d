// Programs by name.
#pragma once

#include "engine/GLProgram.h"
#include "engine/Ref.h"

#include <string>
#include <unordered_map>

namespace engine
{

/// The named programs of the process. The default sprite program is always there under
/// GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP (and SHADER_NAME_POSITION_TEXTURE_COLOR).
class GLProgramCache
{
public:
    /// The single cache, created on first use.
    static GLProgramCache* getInstance();
    /// Drops every program and the shared program states; the next getInstance starts afresh.
    static void destroyInstance();

    /// Stores `program` (retained) under `key`, replacing what was there. Null is ignored.
    void addGLProgram(GLProgram* program, const std::string& key);
    /// The program under `key`, or null.
    GLProgram* getGLProgram(const std::string& key) const;
    /// Removes the program under `key` (except the default's names).
    void removeGLProgram(const std::string& key);
    /// Puts the default programs back (after they were replaced).
    void loadDefaultGLPrograms();

private:
    GLProgramCache();
    std::unordered_map<std::string, RefPtr<GLProgram>> _programs;
};

} // namespace engine
