// The shared cursor of the self-registering lists: removal while iterating, empty lists, deleteAll.
#include "entities/auto_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Constructing an item enters it in the list for its type and destroying it takes it out. The
// tests allocate with new because deleteAll deletes what is listed.
struct cItem : cAutoList<cItem> {
    explicit cItem(int v) : value(v) {}
    int value;
};

// This walk moves the one cursor shared by the whole list, so calling it inside another loop over
// the items would disturb that loop.
std::vector<int> visitAll()
{
    std::vector<int> seen;
    for (cItem* item = cItem::first(); item; item = cItem::next()) {
        seen.push_back(item->value);
    }
    return seen;
}

class AutoListTest : public ::testing::Test {
protected:
    // The list outlives a single test, so leftovers would show up in the next one.
    void TearDown() override { cItem::deleteAll(); }
};

} // namespace

TEST_F(AutoListTest, KeepsConstructionOrderAndForgetsTheDestroyed)
{
    new cItem(1);
    auto* two = new cItem(2);
    new cItem(3);
    delete two;
    EXPECT_EQ(visitAll(), (std::vector<int>{1, 3}));
}

TEST_F(AutoListTest, DestroyingTheCurrentElementContinuesWithTheNextOne)
{
    new cItem(1);
    new cItem(2);
    new cItem(3);
    std::vector<int> seen;
    for (cItem* item = cItem::first(); item; item = cItem::next()) {
        seen.push_back(item->value);
        if (item->value == 2) {
            // The value was read before this. Deleting the current item must leave the cursor able
            // to find item 3, neither skipping it nor touching freed memory.
            delete item;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(visitAll(), (std::vector<int>{1, 3}));
}

TEST_F(AutoListTest, DestroyingTheLastElementEndsTheIteration)
{
    new cItem(1);
    auto* last = new cItem(2);
    cItem::first();
    EXPECT_EQ(cItem::next(), last);
    delete last;
    EXPECT_EQ(cItem::next(), nullptr);
    // Asking again past the end must keep giving null and not wrap round to the first item.
    EXPECT_EQ(cItem::next(), nullptr);
}

TEST_F(AutoListTest, EveryItemCanDestroyItselfDuringOneLoop)
{
    for (int i = 0; i < 4; ++i) {
        new cItem(i);
    }
    int visited = 0;
    for (cItem* item = cItem::first(); item; item = cItem::next()) {
        // A cursor that stepped twice on each removal would visit only two of the four.
        delete item;
        ++visited;
    }
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(cItem::first(), nullptr);
}

TEST_F(AutoListTest, DeleteAllDuringAnIterationEndsItAndEmptiesTheList)
{
    new cItem(1);
    new cItem(2);
    cItem::first();
    // The cursor still stood on item 1 here, so deleteAll has to reset it as well as free the
    // items.
    cItem::deleteAll();
    EXPECT_EQ(cItem::next(), nullptr);
    EXPECT_EQ(cItem::first(), nullptr);
    EXPECT_EQ(cItem::count(), 0u);
}

namespace {

// Listed twice, like the player: once as every entity, once as its own kind.
struct cBase : cAutoList<cBase> {
    int baseValue = 7;
};
// Each base brings its own list, and the two base parts sit at different places in the object.
// Reading ownValue and baseValue through first() shows that both lists hand back correctly
// adjusted pointers.
struct cTwice : cBase, cAutoList<cTwice> {
    int ownValue = 9;
};

} // namespace

TEST(AutoListTwiceTest, AnObjectInTwoListsIsHandedOutWholeByBothAndLeavesBothWhenDeleted)
{
    auto* object = new cTwice();
    EXPECT_EQ(cAutoList<cTwice>::first(), object);
    EXPECT_EQ(cAutoList<cTwice>::first()->ownValue, 9);
    EXPECT_EQ(cAutoList<cBase>::first(), static_cast<cBase*>(object));
    EXPECT_EQ(cAutoList<cBase>::first()->baseValue, 7);
    // Deletion goes through a cBase pointer, yet must run the whole cTwice destructor; otherwise
    // the other list would keep a dangling entry.
    cAutoList<cBase>::deleteAll();
    EXPECT_EQ(cAutoList<cTwice>::count(), 0u);
    EXPECT_EQ(cAutoList<cTwice>::first(), nullptr);
}
