#include "app/dewdrop-host/glue/SystemWatchers.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "tools/child-process/ChildProcess.h"

#include <cstdlib>
#include <gio/gio.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A message bus of the test's own standing in for the system bus, and a
// stand-in for logind on it that owns logind's name and sends its signal.
class SleepingMachine : public testing::Test {
protected:
    std::optional<childprocess::ChildProcess> bus;
    GDBusConnection* logind = nullptr;
    GDBusConnection* stranger = nullptr;

    void SetUp() override {
        auto started = childprocess::ChildProcess::start(
            {.arguments = {"dbus-daemon", "--session", "--nofork", "--print-address=1"},
             .output = childprocess::Stream::pipe(),
             .error = childprocess::Stream::nullDevice()});
        ASSERT_TRUE(started) << started.error();
        bus.emplace(std::move(*started));
        const auto address = bus->readLine(10s);
        ASSERT_TRUE(address && !address->empty()) << "the bus gave no address";
        // Read by GIO the first time anything asks for the system bus.
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address->c_str(), 1);
        logind = connect(*address);
        stranger = connect(*address);
        ASSERT_TRUE(logind && stranger);
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(logind, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", "org.freedesktop.login1", 0u),
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        ASSERT_TRUE(reply) << error->message;
        g_variant_unref(reply);
    }

    void TearDown() override {
        for (GDBusConnection* connection : {logind, stranger}) {
            if (connection) {
                g_dbus_connection_close_sync(connection, nullptr, nullptr);
                g_object_unref(connection);
            }
        }
    }

    static GDBusConnection* connect(const std::string& address) {
        return g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }

    static void prepareForSleep(GDBusConnection* from, bool goingToSleep) {
        g_dbus_connection_emit_signal(from, nullptr, "/org/freedesktop/login1",
                                      "org.freedesktop.login1.Manager", "PrepareForSleep",
                                      g_variant_new("(b)", goingToSleep), nullptr);
        g_dbus_connection_flush_sync(from, nullptr, nullptr);
    }
};

} // namespace

// Going to sleep is no reason to reload; waking is, once; and only logind
// says when the machine sleeps.
TEST_F(SleepingMachine, OnlyLogindsWakingSignalCountsAsAResume) {
    int resumes = 0;
    dewdrophost::ResumeWatcher watcher([&] { ++resumes; });
    // The watcher finds the bus and subscribes from the main loop.
    foundation::RunLoop::main().runFor(300ms);

    prepareForSleep(stranger, false);
    prepareForSleep(logind, true);
    foundation::RunLoop::main().runFor(300ms);
    EXPECT_EQ(resumes, 0);

    prepareForSleep(logind, false);
    foundation::RunLoop::main().runUntil([&] { return resumes > 0; }, 5s);
    foundation::RunLoop::main().runFor(100ms);
    EXPECT_EQ(resumes, 1);
}
