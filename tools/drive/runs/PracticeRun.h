// Entering practice mode from the title, and taking its lessons through the practice menu.
#pragma once

#include "drive/harness/Harness.h"
#include "drive/harness/PlayLog.h"
#include "drive/players/Player.h"

namespace drive
{

/// From the title to the practice menu. With every lesson open, as for somebody who has been here before.
bool EnterPractice(Harness& harness, bool openAllLessons);
/// Opens the practice menu if need be, and clicks the lesson's course and then the lesson.
bool ChooseLesson(Harness& harness, int lesson);
/// Lets the player play until the condition holds. False when the game quits, or stalls.
bool PracticeUntil(Harness& harness, Player& player, PlayLog& log, const std::function<bool()>& condition);
/// Goes on until the lesson is marked as done; free play is marked at once, so there a whole play is played.
bool TakeLesson(Harness& harness, Player& pupil, PlayLog& log, int lesson);

} // namespace drive
