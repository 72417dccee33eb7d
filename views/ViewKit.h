// Small helpers the cockpit panels and the menu item views share: texts, numbers, frame animations, focus.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine
{
class Animate;
class Node;
struct Vec2;
} // namespace engine

class GameController;

namespace ViewKit
{
/// The text of an `IDS_` key in the current language; empty while the controller has no language manager.
std::string text(const GameController* controller, const std::string& key);
/// `number` in decimal with "0" in front up to `digits` characters (longer numbers stay whole).
std::string padded(int64_t number, int digits);
/// The whole part of an amount: negative amounts and NaN give 0, amounts above `cap` give `cap`. Truncates,
/// never rounds up (9.9999996 gives 9).
int64_t wholeCapped(double amount, int64_t cap);
/// The whole part of an amount with no cap of its own: `wholeCapped` below a quadrillion, so that no float
/// turns into an integer it does not fit.
int64_t whole(double amount);
/// A fraction 0..1 as a whole percent, truncated yet immune to float fuzz: a stored 0.70 gives 70, 0.337 gives
/// 33. Limited to 0..100.
int wholePercent(float fraction);
/// `part` of `whole` as a whole percent in integer arithmetic (7 of 10 gives 70), limited to 0..100; `ifEmpty`
/// when `whole` is 0 or less.
int wholePercent(int64_t part, int64_t whole, int ifEmpty);
/// A frame animation of the sprite frames named by the printf `pattern` (one %d) for first to last, `delay`
/// seconds a frame; frames missing from the cache are left out.
engine::Animate* animateFrames(const char* pattern, int first, int last, float delay);
/// A frame animation of the named sprite frames in order, `delay` seconds a frame; missing frames left out.
engine::Animate* animateFrames(std::initializer_list<const char*> names, float delay);
/// True while the screen that holds `node` has the focus: the nearest screen state above it is focused. A node
/// under no screen asks the controller instead: the main menu must be the top state (no dialog over it).
bool isMainMenuFocused(const engine::Node* node, const GameController* controller);
/// True when `node` and every node above it are visible and the world point lies inside every scroll view
/// above it (the part of a list on show).
bool isTouchOnShow(const engine::Node* node, const engine::Vec2& worldPoint);
} // namespace ViewKit
