#pragma once
// The two direction buttons, left and right: what each is built of, sends and writes.
#include <string_view>
#include <vector>

namespace brawler_test {

struct Twin {
  const char* button;
  const char* buttonClass;
  const char* timerClass;
  const char* counterClass;
  const char* normalTarget;
  const char* comboTarget;
  const char* stealthTarget;
  const char* side;
  const char* repeatShot;
  const char* stance;
  const char* walkWord;
  const char* walkEnd;
  const char* ownRun;
  const char* runJump;
  const char* runLabel;
  const char* dashLabel;
  const char* stealthStep;
};

inline const std::vector<Twin> kTwins{
    {"runLeftbtn", "LeftBtnMove1_638", "RunBtnControlRunLeft_641", "FlykickBtnControlLeft_639",
     "RunLeft", "RunLeft2", "RunLeft3", "Left", "LeftShot2", "LeftStance1", "walkshotLeft",
     "LeftShot7", "RunLeftControl", "2", "RunLeft1", "LeftDash2", "StealthMoveLeft"},
    {"runRightbtn", "RightBtnMove1_650", "RunBtnControlRunRight_652", "FlykickBtnControlRight_651",
     "RunRight", "RunRight2", "RunRight3", "Right", "RightShot2", "RightStance1", "walkshotRight",
     "RightShot7", "RunRightControl", "1", "RunRight1", "RightDash2", "StealthMoveRight"},
};

// The other direction button's row: the other walk word, the other run controller.
inline const Twin& other(const Twin& twin) {
  return std::string_view(twin.button) == kTwins[0].button ? kTwins[1] : kTwins[0];
}

}  // namespace brawler_test
