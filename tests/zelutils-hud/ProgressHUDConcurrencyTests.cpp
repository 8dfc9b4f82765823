#include "HUDFixture.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using zel::ProgressHUD;

namespace {

class ProgressHUDConcurrency : public HUDFixture {
protected:
    // Hidden with nothing left over, or shown with every part in its place and
    // exactly one content view in the box.
    static void expectConsistent() {
        const auto& shared = hud();
        if (shared.alpha() == 0) {
            EXPECT_FALSE(shared.viewBackground());
            EXPECT_FALSE(shared.toolbarHUD());
            EXPECT_FALSE(shared.labelStatus());
            EXPECT_FALSE(shared.hasPendingTimer());
            return;
        }
        ASSERT_EQ(shared.alpha(), 1);
        ASSERT_TRUE(shared.viewBackground() && shared.toolbarHUD() && shared.labelStatus());
        EXPECT_TRUE(shared.viewBackground()->superview());
        EXPECT_EQ(shared.toolbarHUD()->superview(), shared.viewBackground());
        EXPECT_EQ(shared.labelStatus()->superview(), shared.toolbarHUD());
        EXPECT_EQ(shared.toolbarHUD()->subviews().size(), 2u); // the label and one content view
    }
};

} // namespace

// Shows and dismisses posted from many threads at once all land on the main
// queue; whatever order they arrive in, the HUD is always in one whole state.
TEST_F(ProgressHUDConcurrency, ShowsAndDismissesFromManyThreadsLeaveTheHUDConsistent) {
    const std::size_t windowContent = window->subviews().size();
    constexpr int threads = 6;
    constexpr int operationsEach = 60;
    std::atomic<int> finished = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([t, &finished] {
            for (int i = 0; i < operationsEach; ++i) {
                const std::string text = "thread " + std::to_string(t) + " step " + std::to_string(i);
                switch ((t + i) % 8) {
                case 0:
                    ProgressHUD::show(text, i % 2 == 0);
                    break;
                case 1:
                    ProgressHUD::showSucceed(text, false, 0.05);
                    break;
                case 2:
                    ProgressHUD::dismiss();
                    break;
                case 3:
                    ProgressHUD::show(text, zel::AlertIcon::star, true, std::nullopt);
                    break;
                case 4:
                    ProgressHUD::showProgress(text, i / 60.0, false);
                    break;
                case 5:
                    ProgressHUD::remove();
                    break;
                case 6:
                    ProgressHUD::showError(std::nullopt, std::nullopt, true, 0.1);
                    break;
                default:
                    ProgressHUD::showFailed(text, true, std::nullopt);
                    break;
                }
            }
            ++finished;
        });
    }
    // The main thread keeps running the queue and moving time meanwhile.
    while (finished < threads) {
        drain();
        advance(20ms);
        expectConsistent();
    }
    for (auto& poster : posters)
        poster.join();
    drain();
    expectConsistent();

    // Whatever state it ended in, the HUD still dismisses cleanly.
    ProgressHUD::dismiss();
    drain();
    advance(200ms);
    ProgressHUD::remove();
    drain();
    EXPECT_EQ(hud().alpha(), 0);
    EXPECT_FALSE(hud().viewBackground());
    EXPECT_EQ(window->subviews().size(), windowContent); // no backdrop left behind
}
