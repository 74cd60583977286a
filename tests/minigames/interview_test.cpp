/*
 * Checks the rules of the interview game without a running scene: which touches count as taps, how
 * answers and frames move the bar, when questions change or are repeated, and how the minutes
 * become points. Time is passed to update as a number, so the tests move the clock by hand or hold
 * it still. Questions are partly random, which is why the test that counts them sets the seed
 * first.
 */
#include "foundation/platform/random.h"
#include "minigames/paparazzi/interview.h"
#include "minigames/paparazzi/paparazzi_touch_layer.h"
#include "minigames/paparazzi/press_awards.h"

#include <gtest/gtest.h>

#include <set>

namespace vantor::test {
namespace {

TEST(PaparazziTouches, AFingerThatCreepsByFractionsOfAPointStillTaps) {
    struct Case {
        int moves;
        float step;
        bool taps;
    };
    // The cases fit a sum of each move's whole points, with more than 10 spoiling the tap. Ten
    // moves of 1.5 count as 10 and still tap, although they cover 15 points, while eleven moves of
    // 1.0 count as 11 and do not.
    for (const auto [moves, step, taps] : {Case{12, 0.9f, true}, Case{10, 1.5f, true}, Case{11, 1.0f, false},
                                           Case{1, 10.5f, true}, Case{1, 11.0f, false}}) {
        bool tapped = false;
        const auto layer = make<PaparazziTouchLayer>([](float) {}, [&](Point) { tapped = true; });
        Point finger{100, 150};
        layer->touchBegan({0, finger, finger});
        for (int move = 0; move < moves; ++move, finger.x += step)
            layer->touchMoved({0, {finger.x + step, finger.y}, finger});
        layer->touchEnded({0, finger, finger});
        EXPECT_EQ(tapped, taps) << moves << " moves of " << step;
    }
}

TEST(Interview, AnswersMoveTheBarAndEveryFrameDrainsIt) {
    Interview interview(0);
    // The first question is a compliment, so a joke is the wrong answer.
    EXPECT_FALSE(interview.answer(Question::joke));
    interview.update(0);
    EXPECT_EQ(interview.minutes(), 100);

    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(interview.answer(Question::compliment));
    interview.answer(Question::negotiate);
    // The clock stays at 0, so the bar drains with each call to update and not with the time that
    // has passed.
    for (int frame = 0; frame < 20; ++frame)
        interview.update(0);
    EXPECT_NEAR(interview.bar(), 52 - 4.7 - 7, 0.01);
    // The bar stands at about 40.3. The result fits 100 less the bar with the fraction dropped:
    // 59.7 becomes 59.
    EXPECT_EQ(interview.minutes(), 59);

    // More right answers than the bar has room for, to show that the minutes stop at 0.
    for (int i = 0; i < 20; ++i)
        interview.answer(Question::compliment);
    interview.update(0);
    EXPECT_EQ(interview.minutes(), 0);
}

TEST(Interview, AnUnansweredQuestionIsRepeatedWithAPrompt) {
    Interview interview(0);
    std::vector<double> prompts;
    // Quarters of a second are exact in binary, so the prompt times can be compared for equality.
    // The first prompt comes after 1 second and the next ones 2 seconds apart.
    for (int quarter = 0; quarter <= 24; ++quarter) {
        if (interview.update(quarter / 4.0).prompt)
            prompts.push_back(quarter / 4.0);
        EXPECT_EQ(interview.question(), Question::compliment);
    }
    EXPECT_EQ(prompts, (std::vector<double>{1, 3, 5}));
}

TEST(Interview, AnsweredQuestionsChangeFromTheThirdTurnUntilTheLastSecond) {
    seedRandom(1);
    Interview interview(0);
    double now = 0;
    // Answers each question correctly and moves the clock on by 2 seconds. The clock is shared by
    // all calls, so each batch of turns carries on where the last one ended.
    const auto questionsOfTurns = [&](int turns) {
        std::set<Question> asked;
        for (int turn = 0; turn < turns; ++turn) {
            asked.insert(interview.question());
            interview.answer(interview.question());
            EXPECT_FALSE(interview.update(now += 2).prompt);
        }
        return asked;
    };

    EXPECT_EQ(questionsOfTurns(2), std::set{Question::compliment});
    // Thirty turns are enough for all three questions to come up with this seed.
    EXPECT_EQ(questionsOfTurns(30).size(), 3);
    while (interview.secondsLeft() > 0)
        interview.countDown();
    // With no seconds left, the question that stands is asked again and again.
    EXPECT_EQ(questionsOfTurns(30).size(), 1);
}

TEST(PressAwards, ShortInterviewsScoreMost) {
    const std::pair<int, int> pointsByMinutes[] = {{0, 1000}, {10, 1000}, {11, 200}, {25, 200},
                                                   {26, 50},  {60, 50},   {61, 10},  {104, 10}};
    for (const auto& [minutes, points] : pointsByMinutes)
        EXPECT_EQ(awardForMinutes(minutes).points, points) << minutes;

    // The awards are 1000 + 200 + 50 + 10 + 1000 = 2260. Taking off the 125 minutes and 95 whole
    // seconds leaves 2040.
    EXPECT_EQ(pressScore(std::array{8, 12, 30, 70, 5}, 95.9), 2040);
    // Five awards of 10 are far less than the 500 minutes taken off, and the score stops at 0
    // instead of going negative.
    EXPECT_EQ(pressScore(std::array{100, 100, 100, 100, 100}, 60), 0);
}

} // namespace
} // namespace vantor::test
