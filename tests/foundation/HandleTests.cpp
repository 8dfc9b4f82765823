/*
 * Tests foundation::Handle, an owning wrapper over a C pointer that calls its release function
 * (and its retain function, when one is given). Counted tallies what the wrapper does to the
 * object, so each test checks ownership through the reference and release counts.
 */
#include "platform/foundation/Handle.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A reference-counted C object that counts what happens to it, the way a
// library's own objects would be counted.
struct Counted {
    // Starts at 1, as if the library had just created the object; adopting it adds nothing, so the
    // one release brings it to 0.
    int references = 1;
    int releases = 0;
};

void unref(Counted* object) {
    --object->references;
    ++object->releases;
}

Counted* ref(Counted* object) {
    ++object->references;
    return object;
}

// A release function that takes the pointer's address; releasedThrough adapts it to the
// pointer-taking form that Handle calls.
void freeThroughAddress(Counted** object) {
    unref(*object);
    *object = nullptr;
}

using CountedHandle = foundation::Handle<Counted, unref, ref>;

TEST(Handle, ReleasesWhatItAdoptedOnce) {
    Counted object;
    { CountedHandle handle{&object}; }
    EXPECT_EQ(object.references, 0);
    EXPECT_EQ(object.releases, 1);
}

TEST(Handle, MovingPassesOwnershipWithoutReleasing) {
    Counted first, second;
    {
        CountedHandle a{&first};
        CountedHandle b = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(b.get(), &first);
        std::vector<CountedHandle> held;
        held.push_back(std::move(b));
        held.emplace_back(&second);
        EXPECT_EQ(first.releases, 0);
        // Assigning over a handle gives back what it held, and only that.
        held[0] = std::move(held[1]);
        // Move-assigning released what held[0] owned (first), but not second, which moved across.
        EXPECT_EQ(first.releases, 1);
        EXPECT_EQ(second.releases, 0);
    }
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 1);
}

TEST(Handle, ReleaseHandsOverAndResetReplaces) {
    Counted first, second;
    CountedHandle handle{&first};
    // release() gives up ownership without calling unref, which is why first.releases stays 0
    // below.
    EXPECT_EQ(handle.release(), &first);
    EXPECT_FALSE(handle);
    handle.reset(&second);
    handle.reset();
    EXPECT_EQ(first.releases, 0);
    EXPECT_EQ(second.releases, 1);
    handle.reset(); // an empty handle releases nothing
    EXPECT_EQ(second.releases, 1);
}

TEST(Handle, RetainTakesAReferenceOfItsOwn) {
    Counted object;
    {
        // retain calls ref, taking the count from 1 to 2; destroying the handle brings it back to
        // 1.
        auto handle = CountedHandle::retain(&object);
        EXPECT_EQ(object.references, 2);
    }
    EXPECT_EQ(object.references, 1);
    // Retaining null gives an empty handle.
    EXPECT_FALSE(CountedHandle::retain(nullptr));
}

TEST(Handle, ReleaseFunctionsTakingTheAddressAreAdapted) {
    Counted object;
    { foundation::Handle<Counted, foundation::releasedThrough<Counted, freeThroughAddress>> handle{&object}; }
    EXPECT_EQ(object.releases, 1);
}

} // namespace
