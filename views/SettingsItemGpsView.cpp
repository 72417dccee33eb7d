/*
 * Ties a check box to the sign-in state of the game services, in both directions. A change of the
 * box only starts a request; the answer arrives later through onPlayConnectionChanged, so the row
 * has to be a listener while it waits. The m_listening flag pairs each joining with one leaving
 * across init, onEnter, onExit and the destructor, whichever of them runs.
 */
#include "SettingsItemGpsView.h"

#include "GameController.h"
#include "PlayManager.h"
#include "StorageConfig.h"
#include "ViewKit.h"

SettingsItemGpsView* SettingsItemGpsView::create(GameController* controller, float width)
{
    return make(new SettingsItemGpsView(controller, width));
}

SettingsItemGpsView::~SettingsItemGpsView()
{
    // Left the scene already, as a row of a screen does before the controller goes; never shown, it still listens.
    listen(false);
}

bool SettingsItemGpsView::init()
{
    if (!SettingsItemCheckBoxView::init())
    {
        return false;
    }
    listen(true);
    return true;
}

void SettingsItemGpsView::listen(bool on)
{
    if (on == m_listening)
    {
        return;
    }
    // The flag changes only when a play manager was there to be told, so without one a later call
    // tries again.
    if (PlayManager* play = m_controller ? m_controller->getPlayManager() : nullptr)
    {
        if (on)
        {
            play->addListener(this);
        }
        else
        {
            play->removeListener(this);
        }
        m_listening = on;
    }
}

void SettingsItemGpsView::onEnter()
{
    SettingsItemCheckBoxView::onEnter();
    // After init has joined, the first entry skips this. After an onExit the row may have missed
    // changes, so it joins and reads the state anew.
    if (!m_listening)
    {
        listen(true);
        refresh();
    }
}

void SettingsItemGpsView::onExit()
{
    listen(false);
    SettingsItemCheckBoxView::onExit();
}

void SettingsItemGpsView::refresh()
{
    if (!m_titleLabel || !m_checkBox)
    {
        return;
    }
    const PlayManager* play = m_controller->getPlayManager();
    const bool signedIn = play && play->isSignedIn();
    m_checkBox->setSelected(signedIn);
    m_titleLabel->setString(
        ViewKit::text(m_controller, signedIn ? "IDS_SETTINGS_GPS_GOOGLEPLAY" : "IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"));
}

void SettingsItemGpsView::onChanged(bool selected)
{
    click();
    PlayManager* play = m_controller->getPlayManager();
    bool sent = false;
    // A request goes out only when the box and the real state differ: ticked while signed out, or
    // unticked while signed in.
    if (play && selected && !play->isSignedIn())
    {
        sent = play->signIn();
    }
    else if (play && !selected && play->isSignedIn())
    {
        sent = play->signOut();
    }
    if (!sent)
    {
        // No request, so no answer will come to unlock the box: show the state as it is.
        refresh();
        return;
    }
    m_titleLabel->setString(ViewKit::text(m_controller, "IDS_SETTINGS_GPS_GOOGLEPLAY_CONNECTING"));
    m_checkBox->setEnabled(false);
}

void SettingsItemGpsView::onPlayConnectionChanged(PlayConnectStatus)
{
    refresh();
    if (m_checkBox)
    {
        m_checkBox->setEnabled(true);
    }
    const PlayManager* play = m_controller->getPlayManager();
    if (StorageConfig* config = StorageConfig::getInstance())
    {
        config->setPlayActive(play && play->isSignedIn());
        config->save();
    }
}
