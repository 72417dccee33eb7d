/*
 * Shows what the current mission asks for, with a count line where the goal has one, over an OK
 * button. The goal is read from the game while the labels are built, and two static lookups turn
 * it into a language key and into the choice of a count line. The labels come before the strip is
 * placed, because they may enlarge the panel.
 */
#include "DialogViewMissionInfo.h"

#include "Game.h"
#include "GameController.h"
#include "Mission.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace engine;

DialogViewMissionInfo* DialogViewMissionInfo::create(GameController* controller, const std::string& /*text*/)
{
    return createDialog<DialogViewMissionInfo>(controller);
}

const char* DialogViewMissionInfo::goalKeyOf(MissionTarget target)
{
    switch (target)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
        return "IDS_MISSION_TARGET_DESTROY_ALL_BRIDGES";
    case MissionTarget::DONT_LOSE_LIFE:
        return "IDS_MISSION_TARGET_DONT_LOSE_LIFE";
    case MissionTarget::RESCUE_ALL_SURVIVORS:
        return "IDS_MISSION_TARGET_RESCUE_ALL_SURVIVORS";
    case MissionTarget::COLLECT_COINS:
        return "IDS_MISSION_TARGET_COLLECT_COINS";
    case MissionTarget::DONT_SHOOT:
        return "IDS_MISSION_TARGET_DONT_SHOOT";
    case MissionTarget::DESTROY_ALL_ENEMIES:
        return "IDS_MISSION_TARGET_DESTROY_ALL_ENEMIES";
    case MissionTarget::DESTROY_ALL_RADARS:
        return "IDS_MISSION_TARGET_DESTROY_ALL_RADARS";
    // This key is shorter than the enumerator's name, so keys cannot be derived from the names.
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return "IDS_MISSION_TARGET_DESTROY_ALL_MINES";
    case MissionTarget::FIND_THE_WAY:
        return "IDS_MISSION_TARGET_FIND_THE_WAY";
    case MissionTarget::TIME_RAID:
        return "IDS_MISSION_TARGET_TIME_RAID";
    // Covers NONE too, which initLabels uses when there is no mission; it tests for the empty key
    // and skips the translation.
    default:
        return "";
    }
}

// Must stay false for NONE: on true, initLabels reads the count through the mission, which is null
// in that case.
bool DialogViewMissionInfo::hasCountLine(MissionTarget target)
{
    switch (target)
    {
    case MissionTarget::DESTROY_ALL_BRIDGES:
    case MissionTarget::RESCUE_ALL_SURVIVORS:
    case MissionTarget::COLLECT_COINS:
    case MissionTarget::DESTROY_ALL_ENEMIES:
    case MissionTarget::DESTROY_ALL_RADARS:
    case MissionTarget::DESTROY_ALL_MAGNETIC_MINES:
        return true;
    default:
        return false;
    }
}

bool DialogViewMissionInfo::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    initLabels();
    initMenu();
    placeDialogStrip(m_bottomBackground);
    return true;
}

void DialogViewMissionInfo::initLabels()
{
    Game* game = m_controller->getGame();
    const Mission* mission = game ? game->getCurrentMission() : nullptr;
    const MissionTarget target = mission ? mission->getGoal() : MissionTarget::NONE;
    const std::string key = goalKeyOf(target);
    const float panelWidth = m_background->getContentSize().width;

    m_goalLabel = Label::createWithTTF(key.empty() ? std::string() : textOf(key), kMenuFont, 24.0f,
                                       Size(0.8f * panelWidth, 0.0f), TextHAlignment::CENTER, TextVAlignment::TOP);
    // Without the goal label there is nothing to measure or to hang the count line from, so the
    // panel keeps its size.
    if (!m_goalLabel)
        return;
    m_goalLabel->setTextColor(kTextColor);
    m_goalLabel->setPosition(Vec2::ZERO);
    addChild(m_goalLabel);
    Size needed(getContentSize().width, 2.5f * m_goalLabel->getContentSize().height);

    if (hasCountLine(target))
    {
        const std::string text = textOf("IDS_MISSION_TARGET_PARAM") + " " + std::to_string(mission->getGoalCount());
        m_countLabel = Label::createWithTTF(text, kMenuFont, 20.4f, Size(0.8f * panelWidth, 0.0f),
                                            TextHAlignment::CENTER, TextVAlignment::TOP);
        if (m_countLabel)
        {
            m_countLabel->setTextColor(kTextColor);
            const float countHeight = m_countLabel->getContentSize().height;
            // Worked out while the goal label is still at y 0; raising that label afterwards opens
            // a gap of half the count's height. With a goal 60 high and a count 20 high, the count
            // goes to -40 and the goal to 10, which leaves 10 between them. Raised first, the goal
            // would touch the count.
            m_countLabel->setPosition(0.0f, m_goalLabel->getPositionY() - 0.5f * m_goalLabel->getContentSize().height -
                                                0.5f * countHeight);
            addChild(m_countLabel);
            m_goalLabel->setPositionY(0.5f * countHeight);
            needed.height += countHeight;
        }
    }
    // Only the height can ask for more, as `needed` takes over the current width. The example
    // above needs 2.5 × 60 + 20 = 170.
    if (getContentSize().height < needed.height)
        resizePanel(needed);
}

void DialogViewMissionInfo::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.0f,
              [this]
              {
                  click();
                  m_controller->doDialogCancel();
              });
}
