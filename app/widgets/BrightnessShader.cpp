/*
 * Switches a sprite between the brightness program and the standard one by replacing its program
 * state, and reads the factor back from that state, so nothing is stored here. Nodes that are not
 * sprites pass through unchanged.
 */
#include "BrightnessShader.h"

#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Sprite.h"

using namespace engine;

void BrightnessShader::apply(Node* node, float brightness)
{
    auto* sprite = dynamic_cast<Sprite*>(node);
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(kProgramName);
    if (!sprite || !program)
    {
        return;
    }
    GLProgramState* state = sprite->getGLProgramState();
    if (!state || state->getGLProgram() != program)
    {
        // The sprite needs a state of its own, as sprites sharing one would all change brightness
        // together. One already under the program keeps its state and only gets the new factor.
        state = GLProgramState::create(program);
    }
    state->setUniformFloat(kUniform, brightness);
    sprite->setGLProgramState(state);
}

void BrightnessShader::clear(Node* node)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
    {
        sprite->setGLProgramState(
            GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    }
}

float BrightnessShader::getBrightness(const Node* node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const GLProgramState* state = sprite ? sprite->getGLProgramState() : nullptr;
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(kProgramName);
    if (!state || !program || state->getGLProgram() != program)
    {
        return 1.0f;
    }
    return state->getUniformFloat(kUniform);
}
