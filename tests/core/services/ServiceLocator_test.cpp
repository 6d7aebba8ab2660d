/*
 * Checks how services are bound under a type and handed out again. Components are created in a
 * stepped world and bound by a direct call, by the marks of their class, by binder components or
 * by a service that binds itself. They are then read back with Get or resolved into marked fields.
 * The log is compared as an exact list in several tests, so both the order of binds and the
 * silence of some calls are part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/services/LocatorMarks.h"
#include "core/services/Service.h"
#include "core/services/ServiceBinders.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Tintora::CoreTests {

// The mark gives the interface the name used in the log, where Tintora::CoreTests::IFirst is
// written with dots as Tintora.CoreTests.IFirst.
class IFirst {
    TINTORA_BINDABLE(Tintora::CoreTests::IFirst)
public:
    virtual ~IFirst() = default;
};

class ISecond {
    TINTORA_BINDABLE(Tintora::CoreTests::ISecond)
public:
    virtual ~ISecond() = default;
};

// Has all three kinds of mark: its own class key, the type it is bound under and the list of its
// interfaces. IFirst stands first in that list, and that is the one the interface binder takes.
class Marked : public Engine::Component, public Core::LocatorMarks, public IFirst, public ISecond {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::Marked)
    TINTORA_SERVICE_BIND(IFirst)
    TINTORA_SERVICE_INTERFACES(IFirst, ISecond)
};

// Its own bind mark takes the place of the inherited one, so it is bound under ISecond and not
// under IFirst as well.
class MarkedChild : public Marked {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::MarkedChild)
    TINTORA_SERVICE_BIND(ISecond)
};

// Falls back on the bind mark of Marked, but does not count as declaring a class of its own, so
// the class binder refuses it.
class UnmarkedChild : public Marked {};

// Without any marks: binding from an object passes over it, and the interface binder reports an
// error.
class Plain : public Engine::Component {};

class InjectedBase : public Engine::Component, public Core::LocatorMarks {
    // Names the class, its base and the fields to fill. A derived class continues the chain by
    // naming this one as its base, as InjectedChild does.
    TINTORA_INJECT_SERVICES(InjectedBase, Core::LocatorMarks, TINTORA_INJECT(visible), TINTORA_INJECT_PRIVATE(_hidden))
public:
    IFirst* Hidden() const { return _hidden.Get(); }
    // Sets the private field without the locator, so a test can tell whether a resolve has touched
    // it.
    void SetHidden(IFirst* first) { _hidden = first; }
    Engine::Ref<IFirst> visible;

private:
    Engine::Ref<IFirst> _hidden;
};

class InjectedChild : public InjectedBase {
    TINTORA_INJECT_SERVICES(InjectedChild, InjectedBase, TINTORA_INJECT_PRIVATE(_own))
public:
    ISecond* Own() const { return _own.Get(); }

private:
    Engine::Ref<ISecond> _own;
};

// Binds itself under its mark when enabled and counts its loads.
class SelfLoadingService : public Core::Service, public IFirst {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::SelfLoadingService)
    TINTORA_SERVICE_BIND(IFirst)
public:
    // Counts the call before handing on to the base, so a second load would show in the number.
    void Load() override {
        ++loads;
        Service::Load();
    }
    int loads = 0;
};

}  // namespace Tintora::CoreTests

namespace {

using namespace Tintora::CoreTests;

class Locator : public ::testing::Test {
protected:
    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(Locator, BindOverrideGetAndUnbindLogTheFullTypeName) {
    Marked& first = world.Create("First").AddComponent<Marked>();
    Marked& second = world.Create("Second").AddComponent<Marked>();

    ServiceLocator::Bind<IFirst>(&first);
    // An entry can be replaced without an unbind first; the log tells the two cases apart as "new"
    // and "override".
    ServiceLocator::Bind<IFirst>(&second);
    EXPECT_EQ(ServiceLocator::Get<IFirst>(), &second);
    ServiceLocator::Unbind<IFirst>();
    // There is no entry left to remove, but the call still writes its line, so the list below has
    // two.
    ServiceLocator::Unbind<IFirst>();
    EXPECT_FALSE(ServiceLocator::IsBind<IFirst>());

    EXPECT_THAT(log.Messages(), ElementsAre("ServiceLocator: Bind new Tintora.CoreTests.IFirst",
                                            "ServiceLocator: Bind override Tintora.CoreTests.IFirst",
                                            "ServiceLocator: Unbind Tintora.CoreTests.IFirst",
                                            "ServiceLocator: Unbind Tintora.CoreTests.IFirst"));
}

TEST_F(Locator, AMissingServiceWarnsOncePerCallUnlessSuppressed) {
    // The argument true suppresses the warning. The call without an argument below warns just as
    // false does.
    EXPECT_EQ(ServiceLocator::Get<ISecond>(true), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(ServiceLocator::Get<ISecond>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<ISecond>(false), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("ServiceLocator: The requested service is not registered Tintora.CoreTests.ISecond",
                            "ServiceLocator: The requested service is not registered Tintora.CoreTests.ISecond"));
}

TEST_F(Locator, AnEntryThatHoldsNothingIsBoundAndGivesNothingWithoutWarning) {
    // A null pointer still makes an entry. IsBind reports on the entry, not on whether an object
    // is behind it.
    ServiceLocator::Bind<IFirst>(nullptr);
    Engine::SceneObject& object = world.Create("Gone");
    ServiceLocator::Bind<ISecond>(&object.AddComponent<Marked>());
    // The entry outlives its object, and Get must then give null instead of a pointer to the
    // destroyed component.
    Engine::DestroyImmediate(object);
    log.Clear();

    for (bool bound : {ServiceLocator::IsBind<IFirst>(), ServiceLocator::IsBind<ISecond>()}) EXPECT_TRUE(bound);
    EXPECT_EQ(ServiceLocator::Get<IFirst>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<ISecond>(), nullptr);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(Locator, MarksBindEachComponentUnderItsOwnOrItsNearestBasesMark) {
    Engine::SceneObject& object = world.Create("Services");
    // The order of adding matters to the log: Plain leaves no line, then MarkedChild gives the
    // ISecond line and UnmarkedChild the IFirst line.
    object.AddComponent<Plain>();
    MarkedChild& markedChild = object.AddComponent<MarkedChild>();
    UnmarkedChild& unmarkedChild = object.AddComponent<UnmarkedChild>();

    ServiceLocator::BindServicesFromObject(object);

    EXPECT_EQ(ServiceLocator::Get<ISecond>(), &markedChild);
    EXPECT_EQ(ServiceLocator::Get<IFirst>(), &unmarkedChild);
    EXPECT_THAT(log.Messages(), ElementsAre("ServiceLocator: Bind new Tintora.CoreTests.ISecond",
                                            "ServiceLocator: Bind new Tintora.CoreTests.IFirst"));
}

TEST_F(Locator, ResolvingSetsEveryMarkedFieldAlsoToNothingButSkipsABasesPrivateField) {
    Marked& first = world.Create("First").AddComponent<Marked>();
    InjectedBase& base = world.Create("Base").AddComponent<InjectedBase>();
    InjectedChild& child = world.Create("Child").AddComponent<InjectedChild>();
    // Both fields start filled, so a field set to nothing can be told from one left alone.
    child.visible = &first;
    child.SetHidden(&first);

    // Nothing bound: the fields the child's resolve sees become absent, one warning each.
    ServiceLocator::ResolveServicesInComponent(child, false);
    // The inherited public field was cleared, while the base's private one kept its value. The
    // warnings show the order: the child's own ISecond field comes before the base's IFirst field.
    EXPECT_EQ(child.visible.Get(), nullptr);
    EXPECT_EQ(child.Hidden(), &first);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("ServiceLocator: The requested service is not registered Tintora.CoreTests.ISecond",
                            "ServiceLocator: The requested service is not registered Tintora.CoreTests.IFirst"));

    MarkedChild& second = world.Create("Second").AddComponent<MarkedChild>();
    ServiceLocator::Bind<IFirst>(&first);
    ServiceLocator::Bind<ISecond>(&second);
    // IFirst is bound now, so the field is emptied first: if the child's resolve did reach it, it
    // would hold the first component afterwards.
    child.SetHidden(nullptr);
    ServiceLocator::ResolveServicesInObject(child.GameObject(), false);
    // Here the component's own class is InjectedBase, so the same private field is filled.
    ServiceLocator::ResolveServicesInObject(base.GameObject(), false);

    EXPECT_EQ(child.visible.Get(), &first);
    EXPECT_EQ(child.Own(), &second);
    EXPECT_EQ(child.Hidden(), nullptr);
    EXPECT_EQ(base.visible.Get(), &first);
    EXPECT_EQ(base.Hidden(), &first);
}

TEST_F(Locator, BindersBindUnderTheClassOrTheFirstInterfaceOnly) {
    Marked& existing = world.Create("Existing").AddComponent<Marked>();
    Marked& target = world.Create("Target").AddComponent<Marked>();
    ServiceLocator::Bind<Marked>(&existing);
    log.Clear();

    Engine::SceneObject& binders = world.Create("Binders");
    // With true the binder respects the existing entry and stays silent. It acts as soon as it is
    // added, with no step of the world.
    binders.AddComponent<Tintora::Core::ServiceClassBinder>(&target, true);
    EXPECT_EQ(ServiceLocator::Get<Marked>(), &existing);
    EXPECT_THAT(log.Messages(), IsEmpty());

    // With false the same target replaces the entry.
    binders.AddComponent<Tintora::Core::ServiceClassBinder>(&target, false);
    binders.AddComponent<Tintora::Core::ServiceInterfaceBinder>(&target, false);
    EXPECT_EQ(ServiceLocator::Get<Marked>(), &target);
    EXPECT_EQ(ServiceLocator::Get<IFirst>(), &target);
    EXPECT_FALSE(ServiceLocator::IsBind<ISecond>());
    EXPECT_THAT(log.Messages(), ElementsAre("ServiceLocator: Bind override Tintora.CoreTests.Marked",
                                            "ServiceLocator: Bind new Tintora.CoreTests.IFirst"));
}

TEST_F(Locator, BindersRefuseWhatTheyCanNotKeyWithAnError) {
    UnmarkedChild& unmarked = world.Create("Unmarked").AddComponent<UnmarkedChild>();
    Plain& plain = world.Create("Plain").AddComponent<Plain>();
    Engine::SceneObject& binders = world.Create("Binders");
    // Three different refusals: no component given, a class without its own class mark, and a
    // class without an interface list.
    binders.AddComponent<Tintora::Core::ServiceClassBinder>(nullptr, false);
    binders.AddComponent<Tintora::Core::ServiceClassBinder>(&unmarked, false);
    binders.AddComponent<Tintora::Core::ServiceInterfaceBinder>(&plain, false);

    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("ServiceClassBinder: BindedComponent is not set",
                            "ServiceClassBinder: the class of the component on Unmarked declares no "
                            "TINTORA_LOCATOR_CLASS",
                            "ServiceInterfaceBinder: the class of the component on Plain lists no interfaces"));
    // The unmarked component is not bound under its base class either.
    EXPECT_FALSE(ServiceLocator::IsBind<Marked>());
}

TEST_F(Locator, AnObjectOfAnotherTypeIsNotBound) {
    Plain& plain = world.Create("Plain").AddComponent<Plain>();
    // This form takes the type as a value, so the compiler cannot check the pointer against it and
    // the check is made at run time.
    ServiceLocator::Bind(Tintora::Core::ServiceTypeOf<IFirst>(), &plain);
    EXPECT_FALSE(ServiceLocator::IsBind<IFirst>());
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("ServiceLocator: Bind refused for Tintora.CoreTests.IFirst: the object is not of that type"));
}

TEST_F(Locator, AServiceOutsideTheLoaderBindsWheneverEnabledAndLoadsOnce) {
    Engine::SceneObject& object = world.Create("Outside");
    SelfLoadingService& service = object.AddComponent<SelfLoadingService>();
    world.Step();
    // Disabling does not remove the entry, which is why enabling again logs an override and not a
    // new bind. Neither that nor the further steps cause a second load.
    object.SetActive(false);
    object.SetActive(true);
    world.Step(2);

    EXPECT_EQ(service.loads, 1);
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(ServiceLocator::Get<IFirst>(), &service);
    EXPECT_THAT(log.Messages(), ElementsAre("ServiceLocator: Bind new Tintora.CoreTests.IFirst",
                                            "ServiceLocator: Bind override Tintora.CoreTests.IFirst"));
}

}  // namespace
