/*
 * Practice messages are asked for with situations and lines in and out of range, and both the
 * returned lines and the captured reports are compared with a table. Each case has its own
 * ReportCapture, so a report counts for the case that caused it.
 */
#include "match/Practice.h"

#include "support/ReportCapture.h"

#include <gtest/gtest.h>

namespace
{
TEST(PracticeText, ASituationBeyondTheTableOrALineBeyondItsTextIsReportedAndShowsNothing)
{
    const int iInTable = 1;
    const struct
    {
        int iSituation;
        int iLine;
        bool bReported;
    } CASES[] = {{-1, 0, true},
                 {Practice::NUM_SITUATIONS, 0, true},
                 {1000, 0, true},
                 {iInTable, 1, true},
                 {iInTable, Practice::TEXT_SLOTS - 1, true},
                 {iInTable, Practice::TEXT_SLOTS, true},
                 {iInTable, -1, false}};
    for (const auto& kCase : CASES)
    {
        SCOPED_TRACE(testing::Message() << kCase.iSituation << " line " << kCase.iLine);
        ReportCapture kReports;
        const PracticeMessage kMessage = Practice::GetPracticeMessage(kCase.iSituation, kCase.iLine);
        // The reported condition is an upper bound only, so line -1 passes it, as -1 < 1, and
        // comes back empty without a report.
        const int iReports = kCase.bReported ? 1 : 0;
        ASSERT_EQ(kReports.Count("iMessageIndex < GetPracticeMessageCount(eSit)"), iReports);
        EXPECT_EQ(kReports.Count("Practice::GetPracticeMessage (Practice.cpp:"), iReports);
        for (const std::string& kLine : kMessage.akLines)
            EXPECT_EQ(kLine, "");
    }
    ReportCapture kReports;
    EXPECT_NE(Practice::GetPracticeMessage(iInTable, 0).akLines[0], "");
}

} // namespace
