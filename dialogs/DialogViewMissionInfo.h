// Tells the goal of the campaign mission about to start.
#pragma once

#include "DialogView.h"

#include "MissionTarget.h"

/// Mission info (State 23): the translated goal of the current mission and, for a goal with a count, a
/// second line with it, over an OK button on the dialog strip that closes the dialog. The body grows to
/// fit, never shrinks. Without a current mission the goal text is empty.
class DialogViewMissionInfo : public DialogView
{
public:
    /// `text` is accepted and not shown: the dialog always tells the current mission's goal. Null when it
    /// cannot be built.
    static DialogViewMissionInfo* create(GameController* controller, const std::string& text);
    bool init() override;

    /// The language key of a goal ("" for a value outside the goals), and whether a count line follows.
    static const char* goalKeyOf(MissionTarget target);
    static bool hasCountLine(MissionTarget target);

    /// The labels; the count label is null for goals without a count.
    engine::Label* getGoalLabel() const { return m_goalLabel; }
    engine::Label* getCountLabel() const { return m_countLabel; }

private:
    friend class DialogView;
    explicit DialogViewMissionInfo(GameController* controller) : DialogView(controller) {}

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
    engine::Label* m_goalLabel = nullptr;
    engine::Label* m_countLabel = nullptr;
};
