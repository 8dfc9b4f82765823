/*
 * Tests for the device authorization layer, with each test starting and ending with
 * AuthorizationPolicy reset. The camera answer is checked against a temporary device directory,
 * whose entries decide whether access is granted. Policy overrides are checked for camera,
 * tracking and contacts. Each request answers through a callback, and a promise turns that
 * callback into a value that waitFor collects.
 */
#include "platform/device/authorization/AuthorizationPolicy.h"
#include "platform/device/authorization/CaptureDevice.h"
#include "platform/device/authorization/ContactStore.h"
#include "platform/device/authorization/TrackingAuthorization.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "testing/TemporaryDirectory.h"

#include <filesystem>
#include <future>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using device::AuthorizationPolicy;
using device::AuthorizationStatus;
using device::ProtectedResource;

// Records a test failure if the answer is not ready within ten seconds, then returns the future's
// value.
template <typename T> T waitFor(std::future<T> future) {
    EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return future.get();
}

struct CameraAnswer {
    bool granted;
    bool onMainThread;
};

// Asks for video access and also records whether the callback ran on the main thread. The promise
// lives on this frame, which stays alive because the function waits for the answer before
// returning.
CameraAnswer requestCamera() {
    std::promise<CameraAnswer> answer;
    device::CaptureDevice::requestAccess(device::CaptureMediaType::video, [&](bool granted) {
        answer.set_value({granted, foundation::RunLoop::isMainThread()});
    });
    return waitFor(answer.get_future());
}

class AuthorizationTest : public testing::Test {
protected:
    // Resetting in both SetUp and TearDown means no override set by an earlier test changes a
    // later test's answers.
    void SetUp() override { AuthorizationPolicy::reset(); }
    void TearDown() override { AuthorizationPolicy::reset(); }
};

TEST_F(AuthorizationTest, CameraFollowsWhetherAVideoDeviceExistsAndOpens) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        bool granted;
    };
    // By these cases, only an entry named "video" followed by digits counts as a device. The entry
    // must also open: a directory or a dangling link named video0 is refused.
    for (const auto& [what, prepare, granted] : std::initializer_list<Case>{
             {"no device", [](const fs::path&) {}, false},
             {"video0 opens", [](const fs::path& dev) { testing_support::writeTextFile(dev / "video0", ""); },
              true},
             {"video12 opens",
              [](const fs::path& dev) { testing_support::writeTextFile(dev / "video12", ""); }, true},
             {"names that are not capture devices",
              [](const fs::path& dev) {
                  testing_support::writeTextFile(dev / "video", "");
                  testing_support::writeTextFile(dev / "videoX", "");
                  testing_support::writeTextFile(dev / "vbi0", "");
              },
              false},
             {"video0 that cannot be opened for capture",
              [](const fs::path& dev) { fs::create_directory(dev / "video0"); }, false},
             {"dangling video0",
              [](const fs::path& dev) { fs::create_symlink(dev / "gone", dev / "video0"); }, false},
         }) {
        // Each case gets a fresh directory, so files from one case never reach the next.
        testing_support::TemporaryDirectory dev;
        prepare(dev.path());
        AuthorizationPolicy::setDeviceDirectory(dev.path());
        const auto answer = requestCamera();
        EXPECT_EQ(answer.granted, granted) << what;
        // The answer must come back off the main thread in every case.
        EXPECT_FALSE(answer.onMainThread) << what;
    }
}

TEST_F(AuthorizationTest, AMissingDeviceDirectoryMeansNoCamera) {
    AuthorizationPolicy::setDeviceDirectory("/nonexistent-device-directory");
    EXPECT_FALSE(requestCamera().granted);
}

// An override takes precedence over the device directory: video0 exists here, yet a restricted
// camera is refused.
TEST_F(AuthorizationTest, APolicyDecidesEveryResourceUntilReset) {
    testing_support::TemporaryDirectory dev;
    testing_support::writeTextFile(dev.path() / "video0", "");
    AuthorizationPolicy::setDeviceDirectory(dev.path());
    AuthorizationPolicy::set(ProtectedResource::camera, AuthorizationStatus::restricted);
    EXPECT_FALSE(requestCamera().granted);

    AuthorizationPolicy::set(ProtectedResource::tracking, AuthorizationStatus::authorized);
    std::promise<AuthorizationStatus> tracking;
    device::TrackingAuthorization::request([&](AuthorizationStatus status) { tracking.set_value(status); });
    EXPECT_EQ(waitFor(tracking.get_future()), AuthorizationStatus::authorized);

    // After reset, resources with no override answer denied, including contacts, which this test
    // never set.
    AuthorizationPolicy::reset();
    EXPECT_EQ(AuthorizationPolicy::answerFor(ProtectedResource::tracking), AuthorizationStatus::denied);
    EXPECT_EQ(AuthorizationPolicy::answerFor(ProtectedResource::contacts), AuthorizationStatus::denied);
}

TEST_F(AuthorizationTest, ContactsAnswerWithAnErrorWhenNotGranted) {
    using Answer = std::pair<bool, std::optional<device::ContactStoreError>>;
    auto ask = [] {
        std::promise<Answer> answer;
        device::ContactStore::create()->requestAccess(device::ContactEntityType::contacts,
                                                      [&](bool granted, auto error) {
                                                          answer.set_value({granted, error});
                                                      });
        return waitFor(answer.get_future());
    };
    const auto refused = ask();
    EXPECT_FALSE(refused.first);
    ASSERT_TRUE(refused.second);
    // A refusal carries this exact error text alongside the false answer.
    EXPECT_EQ(refused.second->description, "Access to contacts is denied");

    AuthorizationPolicy::set(ProtectedResource::contacts, AuthorizationStatus::authorized);
    const auto granted = ask();
    EXPECT_TRUE(granted.first);
    // Once contacts are authorized, the answer is granted with no error.
    EXPECT_FALSE(granted.second);
}

} // namespace
