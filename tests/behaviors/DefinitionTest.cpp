/*
 * Checks that behavior definitions survive reading, writing and copying, that faulty XML is
 * reported and left out, and that route points and intercept times agree with values worked out by
 * hand. The definition tests turn text into an info with Define and back into text with Written,
 * then compare the texts or query the info. Where reports matter, a ReportCapture is made before
 * the code under test runs. The data tests use DefineData instead, and the Intercept test needs no
 * XML.
 */
#include "behaviors/Definitions.h"
#include "behaviors/dog/DropBackCoverage.h"
#include "behaviors/dog/ManCoverage.h"
#include "behaviors/flow/Waits.h"
#include "behaviors/movement/Intercept.h"
#include "support/ReportCapture.h"

#include <gmock/gmock.h>

namespace
{

std::string Written(const BehaviorInfo& info)
{
    TiXmlElement parent("Behaviors");
    TiXmlPrinter printer;
    info.SaveIndividual(parent).Accept(&printer);
    return printer.CStr();
}

/// Everything that the source says is in the written element too, numbers in whatever format.
void ExpectHolds(const TiXmlElement& source, const TiXmlElement* written)
{
    ASSERT_NE(written, nullptr) << source.Value();
    // Only the beginning has to agree, so Time='0.25' is matched by 0.250000. An attribute that
    // was not written gives a null pointer, which the matcher counts as a failure.
    for (const TiXmlAttribute* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        EXPECT_THAT(written->Attribute(attribute->Name()), testing::StartsWith(attribute->Value()))
            << attribute->Name();

    // Children are paired by position, not by name, so the writer has to keep their order.
    const TiXmlElement* counterpart = written->FirstChildElement();
    for (const TiXmlElement* child = source.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        // A fatal failure in the nested call returns only from that call. The wrapper passes it
        // on; otherwise the next line would step on from a null counterpart.
        ASSERT_NO_FATAL_FAILURE(ExpectHolds(*child, counterpart));
        counterpart = counterpart->NextSiblingElement();
    }
}

TEST(BehaviorDefinition, EveryTypeIsWrittenAsItWasRead)
{
    const ReportCapture reports;
    // The samples hold one entry for each value below BehaviorType::Count, so a new type changes
    // this number.
    ASSERT_EQ(GetSampleDefinitions().size(), 71u);
    for (const std::string& text : GetSampleDefinitions())
    {
        SCOPED_TRACE(text);
        const Ref<BehaviorInfo> info = Define(text);
        ASSERT_TRUE(info);
        const std::string written = Written(*info);
        ExpectHolds(*XmlText(text).First(), XmlText(written).First());
        // Both sides come from the writer here, so they can be compared exactly: reading the
        // written text and writing it again must change nothing.
        EXPECT_EQ(Written(*Define(written)), written);
        EXPECT_EQ(Written(*info->Clone()), written);

        // The samples contain no Base element, so the children that CopyFrom does not take cannot
        // make these texts differ.
        const Ref<BehaviorInfo> blank = BehaviorInfo::CreateInfo(nullptr, info->GetType());
        blank->CopyFrom(*info);
        EXPECT_EQ(Written(*blank), written);
    }
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());
}

TEST(BehaviorDefinition, KeepsFlagsAndTheOrderOfChildren)
{
    // A flag that is not a number is simply clear, and nothing is said of it.
    const ReportCapture reports;
    // The inner Define reads the literal and the outer one reads what Written made of it, so the
    // checks below cover reading and writing together.
    const Ref<BehaviorInfo> info = Define(Written(*Define(R"(
        <Behavior Type='Basic' Name='Walkies' Neverend='2' LoopOnComplete='0' StopTurnOnStart='yes'>
            <Base><Behavior Name='Sit'/><Behavior Type='Wait'/><Behavior Name='Stay'/></Base>
        </Behavior>)")));
    EXPECT_EQ(info->GetName(), "Walkies");
    // Neverend='2' counts as set, being a number other than zero; '0' and 'yes' leave their flags
    // clear, so exactly one bit remains.
    EXPECT_EQ(info->GetFlags(), BEHAVIOR_NEVEREND);
    ASSERT_EQ(info->GetChildren().size(), 3u);
    EXPECT_EQ(info->GetChildren()[1].spInline->GetType(), BehaviorType::Wait);
    EXPECT_EQ(info->GetChildren()[2].kName, "Stay");
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());
}

TEST(BehaviorDefinition, ACopyTakesFlagsAndNameAndOnlyItsOwnClassesValues)
{
    const Ref<BehaviorInfo> sit = Define(
        "<Behavior Type='Basic' Name='Sit' Neverend='1'><Base><Behavior Name='Stay'/></Base></Behavior>");
    const Ref<BehaviorInfo> wait =
        Define("<Behavior Type='Wait' Name='Pause' LoopOnComplete='1'><Wait Time='0.25'/></Behavior>");
    // Anything but zero will do: the zero expected at the end then shows that the mask was not
    // copied.
    wait->SetDeactivateFlags(8);

    // A definition of another class gives its flags and name, and never its own values or its type.
    const Ref<BehaviorInfo> fromBasic = BehaviorInfo::CreateInfo(nullptr, BehaviorType::Wait);
    fromBasic->CopyFrom(*sit);
    EXPECT_EQ(fromBasic->GetType(), BehaviorType::Wait);
    EXPECT_EQ(fromBasic->GetName(), "Sit");
    EXPECT_EQ(fromBasic->GetFlags(), BEHAVIOR_NEVEREND);
    EXPECT_TRUE(fromBasic->GetChildren().empty());
    EXPECT_EQ(dynamic_cast<const BehaviorWaitInfo&>(*fromBasic).m_fTime, 0.0f);

    const Ref<BehaviorInfo> reset = BehaviorInfo::CreateInfo(nullptr, BehaviorType::ResetOnFail);
    reset->CopyFrom(*sit);
    EXPECT_EQ(reset->GetType(), BehaviorType::ResetOnFail);
    EXPECT_TRUE(reset->GetChildren().empty());

    // One of the same class gives its own values too, but keeps its masks and children to itself.
    const Ref<BehaviorInfo> fromWait = BehaviorInfo::CreateInfo(nullptr, BehaviorType::Wait);
    fromWait->CopyFrom(*wait);
    EXPECT_EQ(fromWait->GetName(), "Pause");
    EXPECT_EQ(fromWait->GetFlags(), BEHAVIOR_LOOP_ON_COMPLETE);
    EXPECT_EQ(dynamic_cast<const BehaviorWaitInfo&>(*fromWait).m_fTime, 0.25f);
    EXPECT_EQ(fromWait->GetDeactivateFlags(), 0u);
}

TEST(BehaviorDefinition, AMakeActiveThatLostItsBitIsReportedWhenAskedItsType)
{
    const ReportCapture reports;
    const Ref<BehaviorInfo> info = Define("<Behavior Type='MakeActive'/>");
    EXPECT_EQ(info->GetType(), BehaviorType::MakeActive);
    EXPECT_THAT(reports.Lines(), testing::IsEmpty());

    info->RemoveActivateFlags(OVERRIDE_ACTIVE);
    EXPECT_EQ(info->GetType(), BehaviorType::MakeActive);
    // One matcher in ElementsAre demands exactly one report, so GetType may be called only once
    // between removing the flag and this check.
    EXPECT_THAT(reports.Lines(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("CharSysOverrideInfo::GetType"),
                                                    testing::HasSubstr("SysOverride flag not handled"))));
}

TEST(BehaviorDefinition, FaultyElementsAreReportedAndLeftOut)
{
    // Type names are case-sensitive. A fault in the outermost element gives a null info, while the
    // faults inside it, listed below, still leave an info to look at.
    EXPECT_FALSE(Define("<Behavior Type='basic'/>"));
    EXPECT_FALSE(Define("<Behavior/>"));

    // Each text starts inside the opening tag and stops before the closing one; the loop adds both
    // ends. The second string is a part of the expected report.
    const std::pair<const char*, const char*> cases[] = {
        {"Type='Basic'><Base><Behavior Type='Dance'/></Base>", "Null Info Created."},
        {"Type='Basic'><Base><Behavior/></Base>", "Behavior has no type or name."},
        {"Type='ChangePose'><ChangePose AnimState='A' TransType='3'/>", "Invalid ChangePose type."},
        {"Type='ChangePlayState'><ChangePlayState State='Nap'/>", "Nap is an invalid play state."},
        {"Type='ChangePoseOnShuffle'><ChangePoseOnShuffle><ShufflePose Direction='9'/></ChangePoseOnShuffle>",
         "Invalid Parse"},
        {"Type='Probability'><Probability/>", "needs initial transitions"},
        {"Type='Route'><Route><Behavior Type='Wait'/></Route>", "Wrong data created."},
        {"Type='ManCoverage'><ManCoverage><Behavior Type='Wait'/></ManCoverage>", "Wrong data created."},
        {"Type='FallBack'><ManCoverage><Behavior Type='Wait'/></ManCoverage>",
         "FallBackInfo::LoadIndividual (ManCoverage.cpp"},
    };
    for (const auto& [text, report] : cases)
    {
        const ReportCapture reports;
        const Ref<BehaviorInfo> info = Define("<Behavior " + std::string(text) + "</Behavior>");
        EXPECT_GT(reports.Count(report), 0) << text;
        EXPECT_TRUE(info->GetChildren().empty());
        // Matters for the play state case, where the refused name must not find its way back into
        // the text.
        EXPECT_THAT(Written(*info), testing::Not(testing::HasSubstr("Nap")));
    }
}

// Steps left out keep their defaults without a word; only a step of the wrong kind is reported.
TEST(BehaviorDefinition, ACoverageKeepsTheStepsItLeavesOutAndReportsAWrongOne)
{
    const std::string pose =
        "<Behavior Type='ChangePose'><ChangePose AnimState='DogIdle' TransType='2'/></Behavior>";
    // The number is the count of expected reports. The slots take ChangePose, Wait and
    // FollowTarget in that order: pose + pose puts a ChangePose in the Wait slot, and the last
    // case puts a Wait in the FollowTarget slot, so each gives one.
    const std::pair<std::string, int> cases[] = {
        {pose, 0},
        {pose + "<Behavior Type='Wait'/>", 0},
        {pose + pose, 1},
        {pose + "<Behavior Type='Wait'/><Behavior Type='Wait'/>", 1},
    };
    for (const char* type : {"ManCoverage", "FallBack"})
    {
        for (const auto& [steps, wrong] : cases)
        {
            SCOPED_TRACE(type + steps);
            const ReportCapture reports;
            const Ref<BehaviorInfo> info = Define("<Behavior Type='" + std::string(type) + "'><ManCoverage>" +
                                                  steps + "</ManCoverage></Behavior>");
            EXPECT_EQ(reports.Count("Wrong data created."), wrong);
            EXPECT_EQ(reports.Lines().size(), static_cast<size_t>(wrong));
            const auto& made = dynamic_cast<const BehaviorManCoverageInfo&>(*info).m_aspSteps;
            // A refused step leaves its slot with the default, so the three kinds are the same in
            // all the cases.
            EXPECT_EQ(made[0]->GetType(), BehaviorType::ChangePose);
            EXPECT_EQ(made[1]->GetType(), BehaviorType::Wait);
            EXPECT_EQ(made[2]->GetType(), BehaviorType::FollowTarget);
        }
    }
}

TEST(BehaviorDefinition, ADropBackWithoutItsElementKeepsItsSideAndOneWithItReadsAnAbsentSideAsFalse)
{
    const ReportCapture reports;
    const Ref<BehaviorInfo> bare = Define("<Behavior Type='DropBackCoverage'/>");
    EXPECT_EQ(reports.Count("DropBackCoverage requires DropBackCoverage node."), 1);
    EXPECT_TRUE(dynamic_cast<const BehaviorDropBackCoverageInfo&>(*bare).m_bSide);

    const Ref<BehaviorInfo> given =
        Define("<Behavior Type='DropBackCoverage'><DropBackCoverage CushionDistance='2'/></Behavior>");
    EXPECT_FALSE(dynamic_cast<const BehaviorDropBackCoverageInfo&>(*given).m_bSide);
}

TEST(BehaviorDefinition, ReferencesAreFoundRenamedAndChecked)
{
    // Sit is referred to twice, by a child and by a switch entry, so the rename has to reach both
    // before HasBehaviorReference can deny it.
    const Ref<BehaviorInfo> info = Define(R"(
        <Behavior Type='UserSwitch'>
            <Base><Behavior Name='Sit'/></Base>
            <Switch><SwitchEntry BehaviorName='Sit'/><SwitchEntry BehaviorName='Stay'/></Switch>
        </Behavior>)");
    info->RenameBehaviorReference("Sit", "Beg");
    EXPECT_FALSE(info->HasBehaviorReference("Sit"));
    const std::vector<std::string> names = {"Beg", "Stay"};
    EXPECT_TRUE(info->ValidateBehaviorReferences(names, {}));
    // Only Beg is left in the shortened span, so the entry for Stay has no match.
    EXPECT_FALSE(info->ValidateBehaviorReferences(std::span(names).first(1), {}));

    const Ref<BehaviorInfo> going =
        Define("<Behavior Type='GoToPoint'><GoToPoint ActiveAnimName='Beg'/></Behavior>");
    // Beg is the name of an animation here, so it is looked up in the second list and not among
    // the behaviors in the first.
    EXPECT_TRUE(going->ValidateBehaviorReferences({}, names));
    EXPECT_FALSE(going->ValidateBehaviorReferences(names, {}));
}

TEST(BehaviorData, LongRouteLegsAreCutUp)
{
    // A leg as long as no field is gets no more pieces than two fields' length would.
    for (const auto& [yards, points] : {std::pair{"4.9", 2u}, {"5", 3u}, {"12", 4u}, {"1e30", 50u}})
    {
        const Ref<BehaviorData> data =
            DefineData("<Data Type='Route'><RouteData><Point SpeedMult='0.5'>0, 0</Point><Point>0, " +
                       std::string(yards) + "</Point></RouteData></Data>");
        const auto& route = dynamic_cast<BehaviorRouteData&>(*data).m_kRoutePoints;
        ASSERT_EQ(route.size(), points);
        // The pieces are equally long: 12 yards become three pieces of 4, with points at 0, 4, 8
        // and 12. A leg of 4.9 yards stays whole, while one of 5 is already cut in two.
        EXPECT_FLOAT_EQ(route[1].kYards.y, route.back().kYards.y / static_cast<float>(points - 1));
        // Inserted points take the speed of the leg's start; the end point has no SpeedMult and
        // gets 1.
        EXPECT_EQ(route[points - 2].fSpeedMult, 0.5f);
        EXPECT_EQ(route.back().fSpeedMult, 1.0f);
    }
}

TEST(BehaviorData, AnAimPointLiesBesideItsMarker)
{
    const auto pointOf = [](const std::string& content)
    {
        return dynamic_cast<AimToPointData&>(*DefineData("<Data Type='AimToPoint'>" + content + "</Data>"))
            .kPoint;
    };
    // The point is read from beside the AimToPointData element, not from inside it; without that
    // marker it is ignored and stays zero.
    EXPECT_EQ(pointOf("<AimToPointData/><Point>1, 2, 3</Point>"), Vec3(1, 2, 3));
    EXPECT_EQ(pointOf("<Point>1, 2, 3</Point>"), Vec3(0));
    EXPECT_FALSE(DefineData("<Data Type='aimtopoint'/>"));
}

TEST(Intercept, TheChaserTakesTheBestLine)
{
    const Mover chaser{Vec3(0), Vec3(0), 250.0f};
    const auto meet = [&](const Mover& target) { return SolveIntercept(target, chaser); };

    EXPECT_FLOAT_EQ(meet({{0, 0, 500}, {}, 0})->fTime, 2.0f);
    EXPECT_FLOAT_EQ(meet({{500, 0, 0}, {}, 0})->fTime, 2.0f);

    // In 2 seconds the target runs 150 * 2 = 300 sideways, to (300, 0, 400). That is 500 from the
    // origin, just what the chaser covers at 250.
    const auto crossing = meet({{0, 0, 400}, {1, 0, 0}, 150.0f});
    EXPECT_FLOAT_EQ(crossing->fTime, 2.0f);
    EXPECT_LT(engine::Distance(crossing->kPoint, Vec3(300, 0, 400)), 0.1f);

    // A faster runner who comes up from behind passes the chaser twice; the first heading tried, not the
    // earlier meeting, decides.
    EXPECT_NEAR(meet({{200, 0, -1000}, {0, 0, 1}, 400.0f})->fTime, 6.585f, 0.01f);
    // Mirroring the run along z leaves the equation 200² + (1000 - 400t)² = (250t)² unchanged,
    // with roots near 1.620 and 6.585. The case above expects the later root and this one the
    // earlier.
    EXPECT_NEAR(meet({{200, 0, 1000}, {0, 0, -1}, 400.0f})->fTime, 1.620f, 0.01f);

    // The gap grows by 50 a second, so the two never meet, yet a straight flight gives a time of
    // 10 and not an empty result as the crossing does.
    EXPECT_FLOAT_EQ(meet({{0, 0, 400}, {0, 0, 1}, 300.0f})->fTime, 10.0f) << "running away too fast";
    EXPECT_FALSE(meet({{0, 0, 400}, {1, 0, 0}, 300.0f})) << "crossing too fast";
    EXPECT_FALSE(SolveIntercept({{0, 0, 400}, {}, 0}, {}));
}

} // namespace
