/*
 * Checks zel::UserPermissionsManager against the platform's AuthorizationPolicy, which fixes the
 * answer each protected resource gives, and against the authorisation queue on which answers are
 * delivered. Each call uses a fresh manager. The test sets the policy, makes the call, then drains
 * the queue before reading captured output or the callback's answer. The fixture resets the
 * policy, the system version and the shared Application around each test, so one case's settings
 * cannot leak into the next. Tracking requests only log, notification requests log and never
 * answer, contacts and camera answer once, and opening app settings depends on which URL schemes
 * the application can open.
 */
#include "platform/device/authorization/AuthorizationPolicy.h"
#include "platform/device/authorization/AuthorizationQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/system/Device.h"
#include "platform/ui/window/Application.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/services/UserPermissionsManager.h"

#include <future>
#include <gtest/gtest.h>

namespace {

using device::AuthorizationPolicy;
using device::AuthorizationStatus;
using device::ProtectedResource;
using zel::PermissionRequestType;
using zel::UserPermissionsManager;

// Waits until every answer already posted to the authorisation queue has been given.
void drainAnswers() {
    std::promise<void> reached;
    device::authorizationQueue().async([&] { reached.set_value(); });
    // Ten seconds bounds the wait, so a stalled queue fails the assertion instead of hanging.
    ASSERT_EQ(reached.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

class UserPermissionsTest : public testing::Test {
protected:
    void SetUp() override { AuthorizationPolicy::reset(); }
    // Restores the version and the list of openable schemes, which tests here change, and resets
    // the policy and the application's record.
    void TearDown() override {
        AuthorizationPolicy::reset();
        ui::Device::current().setSystemVersion("17.0");
        ui::Application::shared().reset();
        ui::Application::shared().setOpenableSchemes(
            {"http", "https", "app-settings", "mailto", "tel", "sms"});
    }

    // Gives the granted flag if the callback ran by the time the queue was drained, or nullopt if
    // it never did. The zero-second wait only looks and does not wait.
    std::optional<bool> requestAccess(PermissionRequestType type) {
        std::promise<bool> answer;
        int calls = 0;
        UserPermissionsManager().requestAccessFor(type, [&](bool granted) {
            ++calls;
            answer.set_value(granted);
        });
        drainAnswers();
        // Counts calls so that a second answer to one request shows as a failure.
        EXPECT_LE(calls, 1);
        auto future = answer.get_future();
        if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return future.get();
    }
};

TEST_F(UserPermissionsTest, TrackingAnswersShowOnlyAsLogLines) {
    struct Case {
        AuthorizationStatus answer;
        const char* output;
    };
    for (const auto& [answer, output] : {
             // Denied and authorized each log one warning line, while notDetermined and restricted
             // print nothing, yet the request is reported as made in all four cases.
             Case{AuthorizationStatus::denied,
                  "WARNING: User permission manager ATTAuthorizationStatus Denied\n"},
             Case{AuthorizationStatus::authorized,
                  "WARNING: User permission manager ATTAuthorizationStatus Authorized\n"},
             Case{AuthorizationStatus::notDetermined, ""},
             Case{AuthorizationStatus::restricted, ""},
         }) {
        AuthorizationPolicy::set(ProtectedResource::tracking, answer);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(UserPermissionsManager().requestATTAuthorizationIfNeded());
        drainAnswers();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), output) << device::toString(answer);
    }
}

TEST_F(UserPermissionsTest, TrackingIsNotAskedBeforeVersion14) {
    AuthorizationPolicy::set(ProtectedResource::tracking, AuthorizationStatus::denied);
    testing::internal::CaptureStdout();
    // Below 14 the call returns false and prints nothing, so the one expected line comes from the
    // 14.0 call.
    ui::Device::current().setSystemVersion("13.7");
    EXPECT_FALSE(UserPermissionsManager().requestATTAuthorizationIfNeded());
    ui::Device::current().setSystemVersion("14.0");
    EXPECT_TRUE(UserPermissionsManager().requestATTAuthorizationIfNeded());
    drainAnswers();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNING: User permission manager ATTAuthorizationStatus Denied\n");
}

TEST_F(UserPermissionsTest, NotificationIsLoggedAndNeverAnswered) {
    testing::internal::CaptureStdout();
    // nullopt means the callback never ran, even after the queue was drained; only the log line
    // appears.
    EXPECT_EQ(requestAccess(PermissionRequestType::notification), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not supported right now\n");
}

TEST_F(UserPermissionsTest, ContactsAndCameraAnswerOnceWithWhatThePolicySays) {
    struct Case {
        PermissionRequestType type;
        ProtectedResource resource;
        AuthorizationStatus answer;
        bool granted;
    };
    // Capture spans the whole loop, so output from any case fails the final check.
    testing::internal::CaptureStdout();
    for (const auto& [type, resource, answer, granted] : {
             Case{PermissionRequestType::contacts, ProtectedResource::contacts,
                  AuthorizationStatus::authorized, true},
             Case{PermissionRequestType::contacts, ProtectedResource::contacts, AuthorizationStatus::denied,
                  false},
             Case{PermissionRequestType::contacts, ProtectedResource::contacts,
                  AuthorizationStatus::restricted, false},
             Case{PermissionRequestType::camera, ProtectedResource::camera, AuthorizationStatus::authorized,
                  true},
             Case{PermissionRequestType::camera, ProtectedResource::camera, AuthorizationStatus::denied,
                  false},
         }) {
        AuthorizationPolicy::set(resource, answer);
        EXPECT_EQ(requestAccess(type), granted) << device::toString(answer);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "contacts and camera write nothing";
}

TEST_F(UserPermissionsTest, CameraWithoutPolicyFollowsTheVideoDevice) {
    testing_support::TemporaryDirectory dev;
    // With no camera policy set, the answer follows the device directory: empty gives false.
    AuthorizationPolicy::setDeviceDirectory(dev.path());
    EXPECT_EQ(requestAccess(PermissionRequestType::camera), false);
    // An empty file named video0 is enough to turn the camera answer to true.
    testing_support::writeTextFile(dev.path() / "video0", "");
    EXPECT_EQ(requestAccess(PermissionRequestType::camera), true);
    EXPECT_EQ(requestAccess(PermissionRequestType::contacts), false) << "nobody here can grant contacts";
}

TEST_F(UserPermissionsTest, AnswersArriveOffTheMainThread) {
    AuthorizationPolicy::set(ProtectedResource::camera, AuthorizationStatus::authorized);
    std::promise<bool> onMain;
    // There is no drain here: the test waits on the promise for up to ten seconds and records
    // whether the callback ran on the main thread.
    UserPermissionsManager().requestAccessFor(
        PermissionRequestType::camera, [&](bool) { onMain.set_value(foundation::RunLoop::isMainThread()); });
    auto future = onMain.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(future.get());
}

TEST_F(UserPermissionsTest, OpenAppSettingsOpensTheSettingsPageOnlyWhenItCan) {
    auto& application = ui::Application::shared();
    // After reset the settings URL can be opened, so exactly that one URL is recorded.
    application.reset();
    UserPermissionsManager().openAppSettings();
    EXPECT_EQ(application.openedURLs(), std::vector<std::string>{ui::Application::openSettingsURLString});

    application.reset();
    // With only https openable, the settings URL is skipped and nothing is opened.
    application.setOpenableSchemes({"https"});
    UserPermissionsManager().openAppSettings();
    EXPECT_TRUE(application.openedURLs().empty());
}

} // namespace
