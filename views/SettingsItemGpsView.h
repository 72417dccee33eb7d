// The settings row that signs in to or out of the game services.
#pragma once

#include "PlayListener.h"
#include "SettingsItemCheckBoxView.h"

/// The box shows whether the player is signed in. Changing it starts the sign-in or sign-out and, when a
/// request went out, shows the connecting text and locks the box until the next connection change of any
/// kind, which shows the real state, unlocks the box and stores the play-active flag. A change that sends
/// nothing (already in that state, or no game services at all) just shows the real state again.
class SettingsItemGpsView : public SettingsItemCheckBoxView, public PlayListener
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails. The row listens to the game services from
    /// then on.
    static SettingsItemGpsView* create(GameController* controller, float width);
    /// Stops listening to the game services.
    ~SettingsItemGpsView() override;

    /// The check-box row, then joins the game services' listeners.
    bool init() override;
    /// The selection and the title by the sign-in; the box's lock is left as it is.
    void refresh() override;
    /// Any connection change: refresh, unlock the box, store and write the play-active flag.
    void onPlayConnectionChanged(PlayConnectStatus status) override;
    /// Joins the game services' listeners again (when it left them on leaving the scene) and shows their state.
    void onEnter() override;
    /// Leaves the game services' listeners while the controller surely still stands: a row released later (by
    /// the autorelease pool at shutdown) must not reach a controller that is gone.
    void onExit() override;

protected:
    SettingsItemGpsView(GameController* controller, float width)
        : SettingsItemCheckBoxView(controller, width, "IDS_SETTINGS_GPS_GOOGLEPLAY", 0.4f)
    {
    }
    void onChanged(bool selected) override;

private:
    void listen(bool on);

    bool m_listening = false;
};
