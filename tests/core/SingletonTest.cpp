/*
 * Tests how Singleton finds or makes its one instance. Instance() first looks for a component
 * already in the scene, makes a host object of its own when there is none, and returns null once
 * the instance it made has been destroyed. The tests tell these paths apart by the name of the
 * host object and by the logged text. Each builds its own services and app, in that order, because
 * the app works on the services.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"

namespace {

// An empty type of its own, so the messages and object names below come from the template alone.
class CProbeSingleton : public Singleton<CProbeSingleton> {};

TEST(SingletonTest, OneInstanceOnOneHostThatSurvivesSceneLoads) {
    engine::HeadlessServices services;
    engine::HeadlessApp app(services);
    app.engine().RegisterScene("a", [](engine::GameObject&) {});
    app.engine().RegisterScene("b", [](engine::GameObject&) {});
    app.engine().LoadSceneNow("a");

    CProbeSingleton* first = CProbeSingleton::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CProbeSingleton::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "(singleton) CProbeSingleton");
    // Asking twice must not leave a second host behind.
    EXPECT_EQ(engine::FindObjectsOfType<CProbeSingleton>().size(), 1u);
    EXPECT_TRUE(
        services.log.Contains("[Singleton] An instance of CProbeSingleton is needed in the scene, so '"));

    engine::LoadScene("b");
    // The requested load of scene b happens in this frame. The same pointer afterwards shows that
    // the host was not destroyed with scene a.
    app.Frame();
    EXPECT_EQ(CProbeSingleton::Instance(), first);

    // The frame after Destroy lets the removal take effect. From then on Instance() refuses to
    // make a new host, so callers that run during shutdown must be ready for null.
    first->gameObject().Destroy();
    app.Frame();
    EXPECT_EQ(CProbeSingleton::Instance(), nullptr);
    EXPECT_TRUE(
        services.log.Contains("[Singleton] Instance 'CProbeSingleton' already destroyed on application quit. "
                              "Won't create again - returning null."));
}

TEST(SingletonTest, FindsOneInTheSceneAndReportsTwo) {
    engine::HeadlessServices services;
    engine::HeadlessApp app(services);
    app.engine().RegisterScene("one", [](engine::GameObject& root) {
        engine::GameObject::Create("Holder", &root)->AddComponent<CProbeSingleton>();
    });
    app.engine().RegisterScene("two", [](engine::GameObject& root) {
        engine::GameObject::Create("First", &root)->AddComponent<CProbeSingleton>();
        engine::GameObject::Create("Second", &root)->AddComponent<CProbeSingleton>();
    });
    app.engine().LoadSceneNow("one");
    CProbeSingleton* found = CProbeSingleton::Instance();
    ASSERT_NE(found, nullptr);
    // The component was adopted where it stood: its object keeps the name Holder, and no
    // "(singleton)" host is made.
    EXPECT_EQ(found->gameObject().name(), "Holder");
    EXPECT_TRUE(services.log.Contains("[Singleton] Using instance already created: Holder"));
}

TEST(SingletonTest, MoreThanOneInTheSceneIsAnError) {
    engine::HeadlessServices services;
    engine::HeadlessApp app(services);
    app.engine().RegisterScene("two", [](engine::GameObject& root) {
        engine::GameObject::Create("First", &root)->AddComponent<CProbeSingleton>();
        engine::GameObject::Create("Second", &root)->AddComponent<CProbeSingleton>();
    });
    app.engine().LoadSceneNow("two");
    CProbeSingleton* found = CProbeSingleton::Instance();
    ASSERT_NE(found, nullptr);
    // Two instances are reported in the log but do not stop the caller, who still gets a usable
    // pointer, here to the one created first.
    EXPECT_EQ(found->gameObject().name(), "First");
    EXPECT_TRUE(
        services.log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                              "singleton! Reopenning the scene might fix it."));
}

}  // namespace
