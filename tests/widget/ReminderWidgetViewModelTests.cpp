/*
 * Checks how ReminderWidgetViewModel turns a PlantEntry's task lists into one reminder: which list
 * is chosen, its type and title, the first task's name and day counts, the plant count and the
 * list of plant identifiers. Local helpers build tasks with any field absent and lists of numbered
 * tasks, and `model` wraps the tasks in an entry. Comparisons with a default-constructed model fix
 * what "nothing to remind of" means.
 */
#include "widget/viewmodel/ReminderWidgetViewModel.h"

#include <gtest/gtest.h>

using namespace dewdrop;

namespace {

Task task(std::optional<std::int64_t> id, std::optional<std::string> name,
          std::optional<std::int64_t> interval, std::optional<std::int64_t> day) {
    return Task{.userPlantID = id, .name = std::move(name), .intervalDays = interval, .day = day};
}

// Identifiers run upward from firstId and names from "Plant 1", each with interval 3 and day 2.
std::vector<Task> tasks(int count, std::int64_t firstId = 1) {
    std::vector<Task> list;
    for (int i = 0; i < count; ++i)
        list.push_back(task(firstId + i, "Plant " + std::to_string(i + 1), 3, 2));
    return list;
}

ReminderWidgetViewModel model(std::optional<Tasks> watering) {
    return ReminderWidgetViewModel(PlantEntry{{}, std::move(watering)});
}

} // namespace

TEST(ReminderWidgetViewModel, NothingToRemindOfGivesTheEmptyModel) {
    const ReminderWidgetViewModel empty;
    EXPECT_EQ(empty.type, ReminderType::addPlant);
    EXPECT_EQ(empty.plantCount, 0);
    // An absent Tasks, one with every list absent and one with every list empty all give the
    // default model.
    EXPECT_EQ(model(std::nullopt), empty);
    EXPECT_EQ(model(Tasks{}), empty);
    EXPECT_EQ(model(Tasks{.overdueTasks = std::vector<Task>{},
                          .todayTasks = std::vector<Task>{},
                          .upcomingTasks = std::vector<Task>{}}),
              empty);
}

TEST(ReminderWidgetViewModel, OneTodayTaskNamesThePlant) {
    auto viewModel = model(Tasks{.todayTasks = std::vector<Task>{task(42, "Fern", 7, 0)}});
    EXPECT_EQ(viewModel.type, ReminderType::today);
    EXPECT_EQ(viewModel.plantName, "Fern");
    EXPECT_EQ(viewModel.plantTitle, "Fern");
    EXPECT_EQ(viewModel.userPlantId, std::vector<std::int64_t>{42});
    EXPECT_EQ(viewModel.day, 0);
    EXPECT_EQ(viewModel.intervalDay, 7);
    EXPECT_EQ(viewModel.plantCount, 1);
    EXPECT_FALSE(viewModel.showOverdue);
}

TEST(ReminderWidgetViewModel, ListIsChosenByPriorityAndOnlyWhenItHoldsTasks) {
    struct Case {
        const char* name;
        Tasks watering;
        ReminderType expectedType;
        std::int64_t expectedFirstId;
    };
    // The order is today, then overdue, then upcoming, and an empty list counts as absent, so an
    // empty today list falls through to overdue.
    const std::vector<Case> cases{
        {"today over overdue and upcoming",
         Tasks{.overdueTasks = tasks(1, 10), .todayTasks = tasks(1, 20), .upcomingTasks = tasks(1, 30)},
         ReminderType::today, 20},
        {"empty today list is skipped",
         Tasks{.overdueTasks = tasks(1, 10), .todayTasks = std::vector<Task>{}}, ReminderType::overdue, 10},
        {"overdue over upcoming", Tasks{.overdueTasks = tasks(2, 10), .upcomingTasks = tasks(1, 30)},
         ReminderType::overdue, 10},
        {"upcoming alone", Tasks{.overdueTasks = std::vector<Task>{}, .upcomingTasks = tasks(1, 30)},
         ReminderType::upcoming, 30},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto viewModel = model(testCase.watering);
        EXPECT_EQ(viewModel.type, testCase.expectedType);
        EXPECT_EQ(viewModel.showOverdue, testCase.expectedType == ReminderType::overdue);
        ASSERT_FALSE(viewModel.userPlantId.empty());
        EXPECT_EQ(viewModel.userPlantId.front(), testCase.expectedFirstId);
    }
}

TEST(ReminderWidgetViewModel, TitleAndCountFollowTheChosenList) {
    auto two = model(Tasks{.todayTasks = tasks(2)});
    EXPECT_EQ(two.plantTitle, "PLANTS");
    EXPECT_EQ(two.plantName, "Plant 1");
    EXPECT_EQ(two.plantCount, 2);

    // Twelve overdue tasks with the fifth lacking an identifier.
    auto twelveOverdue = tasks(12);
    twelveOverdue[4].userPlantID.reset();
    auto overdue = model(Tasks{.overdueTasks = twelveOverdue});
    EXPECT_EQ(overdue.type, ReminderType::overdue);
    EXPECT_TRUE(overdue.showOverdue);
    EXPECT_EQ(overdue.plantTitle, "OVERDUE");
    // The count is held at 9 even though the list has 12 tasks; that is the first plant plus the
    // largest badge of 8.
    EXPECT_EQ(overdue.plantCount, 9);
    // Every identifier of the list in order, without the task that has none.
    EXPECT_EQ(overdue.userPlantId, (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));

    auto oneOverdue = model(Tasks{.overdueTasks = tasks(1)});
    EXPECT_EQ(oneOverdue.plantTitle, "OVERDUE");
}

TEST(ReminderWidgetViewModel, OnlyTheFirstTaskGivesNameAndDayCounts) {
    // The first task has every field absent and decides the name and day counts, while the second
    // one only adds its identifier and count.
    auto viewModel =
        model(Tasks{.upcomingTasks = std::vector<Task>{
                        task(std::nullopt, std::nullopt, std::nullopt, std::nullopt), task(2, "Ivy", 4, 1)}});
    EXPECT_EQ(viewModel.type, ReminderType::upcoming);
    EXPECT_EQ(viewModel.plantName, "");
    EXPECT_EQ(viewModel.plantTitle, "PLANTS");
    // An absent day or interval on the first task becomes −1.
    EXPECT_EQ(viewModel.day, -1);
    EXPECT_EQ(viewModel.intervalDay, -1);
    EXPECT_EQ(viewModel.userPlantId, std::vector<std::int64_t>{2});
    EXPECT_EQ(viewModel.plantCount, 2);

    auto unnamedAlone = model(Tasks{.todayTasks = std::vector<Task>{task(1, std::nullopt, 3, 0)}});
    // A lone task without a name gives an empty title rather than "PLANTS".
    EXPECT_EQ(unnamedAlone.plantTitle, "");
}
