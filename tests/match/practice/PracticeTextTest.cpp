#include "match/Practice.h"

#include "support/ReportCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(PracticeText, ASituationBeyondTheTableIsReportedAndShowsNothing)
{
    for (const int iSituation : {-1, Practice::NUM_SITUATIONS, 1000})
    {
        ReportCapture kReports;
        const PracticeMessage kMessage = Practice::GetPracticeMessage(iSituation, 0);
        ASSERT_EQ(kReports.Count("iMessageIndex < GetPracticeMessageCount(eSit)"), 1) << iSituation;
        EXPECT_EQ(kReports.Count("Practice::GetPracticeMessage (Practice.cpp:"), 1) << iSituation;
        for (const std::string& kLine : kMessage.akLines)
            EXPECT_EQ(kLine, "") << iSituation;
    }
}
} // namespace
