/*
 * Gives background layers a motionless entry and exit, and shares GL programs by name. The plain
 * delay keeps the action list filled, so the end is reported after the wait instead of inside the
 * start call.
 */
#include "ViewBackground.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

using namespace engine;

namespace
{
constexpr float kDelay = 0.2f;
}

void ViewBackground::onInitAnimationIn()
{
    addActionIn(TargetedAction::create(this, DelayTime::create(kDelay)));
    setInDuration(kDelay);
}

void ViewBackground::onInitAnimationOut()
{
    addActionOut(TargetedAction::create(this, DelayTime::create(kDelay)));
    setOutDuration(kDelay);
}

GLProgram* ViewBackground::getOrCreateShader(const std::string& name, const std::string&, const std::string&)
{
    // The name alone is the key: a second call with other source texts gets the program already
    // registered.
    GLProgramCache* cache = GLProgramCache::getInstance();
    if (GLProgram* program = cache->getGLProgram(name))
    {
        return program;
    }
    GLProgram* program = GLProgram::createDefault();
    cache->addGLProgram(program, name);
    return program;
}
