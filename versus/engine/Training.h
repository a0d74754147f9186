#pragma once
// The tutorial's lesson panel and its three lesson buttons, each with the decision-cycle section
// it starts and the instructions that section shows.
#include <array>
#include <string>

#include "versus/engine/DecisionCycle.h"

namespace versus::training {

inline constexpr const char* kPanelClass = "TrainingLessonPanel";

struct Lesson {
  const char* clipClass;
  const char* button;
  const char* buttonClass;
  const char* cycleLabel;
  const char* panelLabel;
  bool armsSpecialButton;
  cycle::Section section;
  const char* noteClass;  // the lesson's instructions, shown on its rest frame
};

// The attack and special lessons leave the opponent idle on the rest frame, so the player can
// practise on it; the block-and-counter lesson makes it attack without pause.
inline constexpr std::array<Lesson, 3> kLessons{{
    {"TrainingBtn1AttackMov_617",
     "selectBtn1",
     "TrainingLessonButton1",
     "AITrainingAttack",
     "btnPressed1",
     false,
     {"AITrainingAttack", 47, 56, nullptr, true},
     "TrainingLessonAttackNote"},
    {"TrainingBtn2SpecialMov_619",
     "selectBtn2",
     "TrainingLessonButton2",
     "AITrainingSpecial",
     "btnPressed2",
     true,
     {"AITrainingSpecial", 58, 67, nullptr, true},
     "TrainingLessonSpecialNote"},
    {"TrainingBtn3BlockCounterMov_621",
     "selectBtn3",
     "TrainingLessonButton3",
     "AITrainingBlockConut",
     "btnPressed3",
     false,
     {"AITrainingBlockConut", 69, 78, nullptr, true},
     "TrainingLessonBlockNote"},
}};

// The tap handler a lesson installs on its button.
inline std::string lessonHandler(const Lesson& lesson) {
  return std::string("lesson") + lesson.cycleLabel;
}

}  // namespace versus::training
