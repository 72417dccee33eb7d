// The main menu's help page: four sections of text in a scrolling column.
#include "ViewStateMainMenu.h"

#include "engine/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float kLabelGap = 10.0f;
constexpr float kSectionGap = 20.0f;

// Height the node takes up on the page: the content size leaves the scale out, so it is multiplied
// in here.
float heightOf(const Node* node)
{
    return node->getContentSize().height * node->getScaleY();
}

} // namespace

// Builds one section but places nothing. The title goes in first and the texts follow in key
// order, and positionSection stacks the children in that same order, so the order of the add calls
// is the reading order.
Node* ViewStateMainMenu::createSection(const Rect& rect, const char* titleKey,
                                       const std::vector<std::string>& textKeys) const
{
    Node* section = Node::create();
    section->setContentSize(rect.size);
    const float width = 0.95f * rect.size.width;
    auto add = [&](const std::string& key, float fontSize, TextHAlignment alignment)
    {
        // The width is fixed so that the text wraps, and a height of 0 lets the label grow with
        // its lines. positionSection measures that height later.
        Label* label = Label::createWithTTF(text(key.c_str()), kMenuFont, fontSize, Size(width, 0.0f), alignment,
                                            TextVAlignment::TOP);
        // A label that could not be made is left out. The layout still closes up, since it works
        // only from the children present.
        if (!label)
            return;
        label->setColor(Color3B(kTextColor.r, kTextColor.g, kTextColor.b));
        section->addChild(label);
    };
    add(titleKey, 22.0f, TextHAlignment::CENTER);
    for (const std::string& key : textKeys)
        add(key, 18.0f, TextHAlignment::LEFT);
    return section;
}

Node* ViewStateMainMenu::getSectionIntroduction(const Rect& rect) const
{
    return createSection(
        rect, "IDS_HELP_INTRODUCTION_TITLE",
        {"IDS_HELP_INTRODUCTION_TEXT_1", "IDS_HELP_INTRODUCTION_TEXT_2", "IDS_HELP_INTRODUCTION_TEXT_3"});
}

Node* ViewStateMainMenu::getSectionEnemies(const Rect& rect) const
{
    return createSection(rect, "IDS_HELP_ENEMIES_TITLE",
                         {"IDS_HELP_ENEMIES_TEXT_1", "IDS_HELP_ENEMIES_TEXT_2", "IDS_HELP_ENEMIES_TEXT_3",
                          "IDS_HELP_ENEMIES_TEXT_4", "IDS_HELP_ENEMIES_TEXT_5"});
}

Node* ViewStateMainMenu::getSectionMission(const Rect& rect) const
{
    return createSection(rect, "IDS_HELP_MISSION_TITLE",
                         {"IDS_HELP_MISSION_TEXT_1", "IDS_HELP_MISSION_TEXT_2", "IDS_HELP_MISSION_TEXT_3",
                          "IDS_HELP_MISSION_TEXT_4", "IDS_HELP_MISSION_TEXT_5"});
}

Node* ViewStateMainMenu::getSectionAbout(const Rect& rect) const
{
    return createSection(rect, "IDS_HELP_ABOUT_TITLE", {"IDS_HELP_ABOUT_TEXT_1"});
}

// Works in two passes, because centring needs the total height before the first label can be
// placed. With labels 20 and 40 high, total is 10 + 20 + 10 + 40 + 10 = 80 and their centres land
// at y 20 and -20, which leaves 10 free at both ends.
void ViewStateMainMenu::positionSection(Node* section)
{
    const std::vector<Node*>& labels = section->getChildren();
    float total = kLabelGap;
    for (const Node* label : labels)
        total += heightOf(label) + kLabelGap;
    // Down from 0, each label 10 below the one before, then the whole column centred on the origin.
    float top = 0.0f;
    for (Node* label : labels)
    {
        const float h = heightOf(label);
        top -= kLabelGap;
        label->setPosition(0.0f, top - 0.5f * h + 0.5f * total);
        top -= h;
    }
    // Replaces the full view height given by createSection with the real one. initScreenHelp
    // stacks the sections by this value, so it must be set before they are measured.
    section->setContentSize(Size(section->getContentSize().width, total));
}

void ViewStateMainMenu::initScreenHelp()
{
    m_screenHelp = createPageRoot();
    PageFrame frame = initPageFrame(m_screenHelp, "IDS_MENU_TITLE_HELP");
    m_scrollHelp = frame.scroll;
    const Size view = m_scrollHelp->getContentSize();
    const Rect rect(0.0f, 0.0f, view.width, view.height);

    Node* sections[] = {getSectionIntroduction(rect), getSectionEnemies(rect), getSectionMission(rect),
                        getSectionAbout(rect)};
    float total = kSectionGap;
    for (Node* section : sections)
    {
        positionSection(section);
        m_scrollHelp->addChild(section);
        total += section->getContentSize().height + kSectionGap;
    }
    // At least the view height, so a short text still starts at the top. Sections of 300, 400, 400
    // and 100 need 1300 with their gaps. In a view of 800 the first top is then 1280 and its
    // centre 1130.
    const float inner = std::max(view.height, total);
    float top = inner - kSectionGap;
    for (Node* section : sections)
    {
        const float h = section->getContentSize().height;
        // A section is a plain node laid out around its origin: its labels stand centred on it.
        section->setAnchorPoint(Vec2::ZERO);
        section->setPosition(0.5f * view.width, top - 0.5f * h);
        top -= h + kSectionGap;
    }
    m_scrollHelp->setInnerContainerSize(Size(view.width, inner));
    scrollToTop(m_scrollHelp);
    m_screenHelp->addChild(m_scrollHelp);
}
