// Base of the views behind the menu screens.
#pragma once

#include "ViewLayer.h"

#include <string>

namespace engine
{
class GLProgram;
}

class GameController;

/// A ViewLayer that comes in 0.2 s after it is added and leaves 0.2 s after it is told to, without motion.
class ViewBackground : public ViewLayer
{
public:
    /// Stores the controller (not owned).
    void setup(GameController* controller) { m_controller = controller; }
    GameController* getController() const { return m_controller; }
    /// Builds what the background shows; empty here.
    virtual void initBackground() {}

    /// The program registered under `name`; when there is none, the default program is registered under it.
    /// The vertex and fragment texts are kept for the record only: our renderer runs its programs on the CPU.
    static engine::GLProgram* getOrCreateShader(const std::string& name, const std::string& vertexSource,
                                                const std::string& fragmentSource);

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;

protected:
    ViewBackground() = default;

    GameController* m_controller = nullptr;
};
