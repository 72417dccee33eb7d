/*
 * Gives the shared bridge base the constant bridge's frames and passes each restart and crash on
 * to a linked upper row. The base runs first, then the row if the link still yields one, so the
 * bridge also works without it.
 */
#include "BridgeConstView.h"

#include "BridgeConstPartView.h"
#include "ObjectCreate.h"

BridgeConstView* BridgeConstView::create(GameController* controller)
{
    return createWithArgs<BridgeConstView>(controller);
}

BridgeConstView::BridgeConstView(GameController* controller)
    : BridgeBaseView(controller, MapObjectType::BridgeConst,
                     Style{"gfx/objects/bridge_const/bridge_const_%s_%d.png",
                           "gfx/objects/bridge_const/bridge_const_crashed_%s_%d.png",
                           "gfx/objects/bridge_const/bridge_const_%s.png", false, true, false})
{
}

void BridgeConstView::restart()
{
    BridgeBaseView::restart();
    if (BridgeConstPartView* part = m_part.get())
    {
        part->restart();
    }
}

void BridgeConstView::runCrashAnimation()
{
    BridgeBaseView::runCrashAnimation();
    if (BridgeConstPartView* part = m_part.get())
    {
        part->crash();
    }
}

void BridgeConstView::setPart(BridgeConstPartView* part)
{
    // Held weakly: the link does not keep the row alive, so its users test it for null.
    m_part = part;
}

BridgeConstPartView* BridgeConstView::getPart() const
{
    return m_part.get();
}
