#include "Shell/MenuFixture.h"

#include "InGameUI/ItemCatalogue.h"
#include "drive/harness/MenuView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Results : public MenuFixture
{
protected:
    using Box = UI_OutputData::CollectionBox;

    /// What the menu was told of a box's contents. Like the menu, it reads only as many elements of each
    /// array as there are items: an array keeps the elements of a longer listing beyond them.
    struct Listing
    {
        std::vector<std::string> names;
        std::vector<int> types, slots, counts, indexes;
        int number = -1;
    };

    static Listing Open(int box)
    {
        Send("FILLBOX_" + std::to_string(box));
        const engine::Movie& movie = *drive::GetInputMovie();
        const int number = std::stoi(Variable("NumberOfItems"));
        const auto Elements = [&movie, number](std::string_view name)
        {
            std::vector<MovieValue> values = movie.GetArray(name);
            values.erase(values.begin() + std::min<std::ptrdiff_t>(std::ssize(values), number), values.end());
            return values;
        };
        const auto Numbers = [&Elements](std::string_view name)
        {
            std::vector<int> numbers;
            for (const MovieValue& value : Elements(name))
                numbers.push_back(value.ToInt());
            return numbers;
        };
        Listing listing{.types = Numbers("_root.ItemTypeCollection"),
                        .slots = Numbers("_root.ItemSlotIndexCollection"),
                        .counts = Numbers("_root.ItemCountCollection"),
                        .indexes = Numbers("_root.ItemIndexCollection"),
                        .number = number};
        for (const MovieValue& value : Elements("_root.ItemNamesCollection"))
            listing.names.push_back(value.ToString());
        return listing;
    }

    static Box& Boxed(int box) { return Home().m_kResults.m_akBoxes[box - 1]; }
};

TEST_F(Results, ABoxListsItsItemsBitByBitThenItsTreatsAndItsMoney)
{
    using namespace QBCustomizationSlot;
    using namespace DogCustomizationSlot;
    ASSERT_EQ(Home().m_iQBID, ROXY);

    // The second hat comes before the third head: the bits are walked first, the kinds of item second.
    Boxed(1).m_auiQBItems[QCS_HEAD] = 0b100;
    Boxed(1).m_auiDogItems[DCS_HEAD] = 0b10;
    Boxed(1).m_aiTreats[TREAT_BOOST] = 2;
    Boxed(1).m_iDogDollars = 50;
    const Listing first = Open(1);
    EXPECT_THAT(first.names, ElementsAre("Top Hat", "Cowboy Hat", ItemCatalogue::GetTreat(TREAT_BOOST).pcName,
                                         "Doggy Dollars"));
    EXPECT_THAT(first.types, ElementsAre(1, 2, 1, 5));
    EXPECT_THAT(first.slots, ElementsAre(DCS_HEAD, QCS_HEAD, 5, 6));
    EXPECT_THAT(first.counts, ElementsAre(1, 1, 2, 50));
    EXPECT_THAT(first.indexes, ElementsAre(2, 2, TREAT_BOOST, 0)) << "a dog's item goes by its id";
    EXPECT_EQ(first.number, 4);

    // On the same bit the quarterback's item comes first.
    Boxed(2).m_auiDogItems[DCS_COLLAR] = 0b10;
    Boxed(2).m_auiQBItems[QCS_FACE] = 0b10;
    EXPECT_THAT(Open(2).names, ElementsAre("Black Specs", "Bone Collar"));

    // Bits past the end of a kind name nothing of the next kind.
    Boxed(3).m_auiQBItems.fill(0b10000);
    Boxed(3).m_auiDogItems.fill(0b10000000);
    EXPECT_THAT(Open(3).names, IsEmpty());
    EXPECT_EQ(Open(3).number, 0);

    // A full box shows what fits, and a box that does not exist changes nothing.
    Boxed(4).m_auiQBItems[QCS_HEAD] = Boxed(4).m_auiQBItems[QCS_FACE] = 0b1111;
    Boxed(4).m_auiDogItems[DCS_HEAD] = 0b1111111;
    Boxed(4).m_auiDogItems[DCS_COLLAR] = 0b1;
    Boxed(4).m_iDogDollars = 10;
    const Listing full = Open(4);
    EXPECT_EQ(full.number, 6);
    EXPECT_THAT(full.names, ElementsAre("None", "None", "None", "None", "Top Hat", "Black Specs"));
    for (const int box : {0, NUM_COLLECTION_BOXES + 1})
        EXPECT_EQ(Open(box).number, 6) << box;
}

TEST_F(Results, TheSecondDogOfAPositionGivesItsNameWhenItsBitIsSet)
{
    Click({"quickMatch"});
    ASSERT_EQ(Home().m_iQBID, ROXY);
    Home().m_ucBreedMask = 0b10000000;
    KickOff();

    // Roxy's first breed is the Yorkshire Terrier, her second the American Bulldog.
    EXPECT_THAT(HomeInMatch().m_akPositionNames,
                ElementsAre("T-Bone", "Tino", "Higgins", "Lion", "Cherry", "Lucy", "Gidget"));
}

TEST_F(Results, EveryQuarterbackStartsWithOnlyHisDefaultTeamAndHisTwoBreeds)
{
    for (int qb = 0; qb < NUM_QBS; ++qb)
    {
        const auto& variants = Save().m_akRosters[qb].m_akVariants;
        EXPECT_EQ(variants[0].m_kName, "Default") << qb;
        EXPECT_EQ(variants[0].m_kTeam.m_iQBID, qb);
        for (int variant = 1; variant < NUM_VARIANTS; ++variant)
        {
            EXPECT_TRUE(variants[variant].IsFree()) << qb << " " << variant;
            EXPECT_EQ(variants[variant].m_kTeam.m_iQBID, CharacterIDs::InvalidID);
        }
    }
    EXPECT_EQ(Save().m_akRosters[CharacterIDs::CORWIN].m_uiDogsUnlocked, (1u << 19) | (1u << 1));
}

} // namespace
