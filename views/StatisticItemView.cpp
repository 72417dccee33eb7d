/*
 * Gives a row its provisional size and turns on opacity cascading once the node itself has
 * initialised.
 */
#include "StatisticItemView.h"

StatisticItemView::StatisticItemView(GameController* controller, float width) : m_controller(controller), m_width(width)
{
    setContentSize(engine::Size(width, 120.0f));
}

bool StatisticItemView::init()
{
    if (!Node::init())
    {
        return false;
    }
    setCascadeOpacityEnabled(true);
    return true;
}
