// The coaching strip of practice mode, in which the current instruction is typed out letter by letter.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "InGameUI/screens/HelpIcon.h"

namespace IGUI
{
class UIPracticeTextScreen : public UIScreen
{
public:
    static constexpr UIScreenID ID = SCREEN_PRACTICE_TEXT;
    static constexpr int NUM_LINES = 7;
    static UIPracticeTextScreen* Create();

    UIPracticeTextScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

    /// True until the whole instruction is on the screen.
    bool IsTyping() const { return m_bTyping; }

private:
    /// Puts the band, its lines and its icon back where they belong.
    void LayOut();
    void LoadText(int iSituation, float fLetterTime);
    void Type(float fLetterTime);

    UIContainerObject* m_pkBand = nullptr;
    std::array<UIObject*, NUM_LINES> m_apkLines{};
    std::array<std::string, NUM_LINES> m_akFullLines;
    HelpIcon m_kIcon;

    int m_iSituation = 0; ///< 0 while there is nothing to say.
    bool m_bTyping = false;
    int m_iTypedLine = 0;
    std::size_t m_uiTypedLetters = 0;
    float m_fTypingTimer = 0.0f;
};
} // namespace IGUI
