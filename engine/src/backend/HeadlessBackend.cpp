#include "backend/HeadlessBackend.h"

#include "engine/Director.h"
#include "engine/GLView.h"

namespace engine
{

bool HeadlessBackend::init(const ApplicationOptions& options, std::string&)
{
    float w = options.width > 0 ? static_cast<float>(options.width) : 480.0f;
    float h = options.height > 0 ? static_cast<float>(options.height) : 800.0f;
    GLView* view = Director::getInstance()->getOpenGLView();
    view->setFrameSize(w, h);
    // Drawn at the frame's own pixels, however many points the design has.
    view->setOutputScale(1.0f);
    return true;
}

} // namespace engine
