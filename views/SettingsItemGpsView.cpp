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
    // The controller lets go of its managers only after the screens are gone; it may have none by now.
    if (PlayManager* play = m_listening && m_controller ? m_controller->getPlayManager() : nullptr)
    {
        play->removeListener(this);
    }
}

bool SettingsItemGpsView::init()
{
    if (!SettingsItemCheckBoxView::init())
    {
        return false;
    }
    if (PlayManager* play = m_controller ? m_controller->getPlayManager() : nullptr)
    {
        play->addListener(this);
        m_listening = true;
    }
    return true;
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
