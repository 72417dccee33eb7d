/*
 * Gives statistics rows a provisional size and makes them pass their opacity on, so fading a row
 * fades its contents.
 */
#include "StatisticGlobalItemView.h"

StatisticGlobalItemView::StatisticGlobalItemView(GameController* controller, float width)
    : m_controller(controller), m_width(width)
{
    setContentSize(engine::Size(width, 120.0f));
}

bool StatisticGlobalItemView::init()
{
    if (!Node::init())
    {
        return false;
    }
    setCascadeOpacityEnabled(true);
    return true;
}
