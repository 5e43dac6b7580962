/*
 * Checks how ids, attributes and click actions in a layout reach the fields and methods of
 * component classes, and what is reported when they do not fit. An id or action goes to the
 * nearest enclosing class that has it: both Bakery and Tray have an m_Name, so each takes its own,
 * while OnPick passes through Tray to Bakery. Fields are bound before Awake() runs. Later tests
 * feed in broken layouts and look for the logged message.
 */
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/layout/LayoutTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

enum class Flavour { Plain, Sweet, Bittersweet = 40 };

// The two classes refer to each other, so one has to be declared ahead.
struct Bakery;

/// A class inside another, with a reference to what is outside it.
struct Tray : Component {
    void Bind(Binder& layout) override {
        BIND_FIELDS(layout, m_Name, m_nFlavour, m_fWeight, m_hTint);
        // These may stay empty, whereas a missing m_Name is reported as an unbound field.
        BIND_OPTIONAL(layout, m_Owner, m_Oven);
        BIND_ACTIONS(layout, OnEat);
    }
    // This destroys the node around the clicked button while the click is still being handled.
    void OnEat() { GetNode().Destroy(); }

    Ref<Label> m_Name;
    Ref<Bakery> m_Owner;
    Ref<Sprite> m_Oven;
    Flavour m_nFlavour = Flavour::Plain;
    float m_fWeight = 5;
    Color m_hTint;
};

struct Bakery : Component {
    void Bind(Binder& layout) override {
        BIND_FIELDS(layout, m_Name, m_Trays, m_Crumb);
        BIND_ACTIONS(layout, OnOrder, OnPick);
    }
    // Looks into a tray as well, to show that inner classes are bound before the outer one wakes.
    // The layout must have at least one tray, as back() needs an element.
    void Awake() override { m_bWokeBound = m_Name && m_Trays.back()->m_Name; }
    void OnOrder(Flavour flavour) { m_nOrdered = flavour; }
    void OnPick(Ref<Tray> tray) { m_hPicked = std::move(tray); }

    Ref<Label> m_Name;
    std::vector<Ref<Tray>> m_Trays;
    Ref<Node> m_Crumb;
    Flavour m_nOrdered = Flavour::Plain;
    Ref<Tray> m_hPicked;
    bool m_bWokeBound = false;
};

// Registering makes the name usable as a class in a layout.
REGISTER_COMPONENT(Tray);
REGISTER_COMPONENT(Bakery);

// The delimiter is needed because OnOrder(Bittersweet) is followed by a quote, which would end a
// plain raw string. The first tray has two ids: "first" is what the test finds it by, and m_Trays
// adds it to the vector. m_Crumb lies inside the second tray but belongs to Bakery.
constexpr const char* kBakery = R"xml(
    <column class="Bakery">
      <price id="m_Name" literal="bakery"/>
      <sprite id="oven"/>
      <node class="Tray" id="first m_Trays" size="50" click="OnPick" m_nFlavour="Sweet" m_hTint="gold-dark">
        <label id="m_Name" literal="first"/>
      </node>
      <column class="Tray" id="m_Trays" m_Owner="parent" m_Oven="oven" m_fWeight="2.5">
        <label id="m_Name" literal="second"/>
        <node id="m_Crumb" size="50" click="OnOrder(Bittersweet)"/>
        <node id="eat" size="50" click="OnEat"/>
      </column>
    </column>)xml";

}  // namespace

using BindingTest = LayoutTest;

TEST_F(BindingTest, EachClassTakesItsOwnIdsAndPassesTheRestUp) {
    const Ref<Bakery> bakery = Build(kBakery)->GetComponent<Bakery>();
    EXPECT_TRUE(bakery->m_bWokeBound);
    EXPECT_EQ(bakery->m_Name->GetText(), "bakery");
    ASSERT_EQ(bakery->m_Trays.size(), 2u);
    const Tray& first = *bakery->m_Trays[0];
    const Tray& second = *bakery->m_Trays[1];
    EXPECT_EQ(first.m_Name->GetText(), "first");
    EXPECT_EQ(first.m_nFlavour, Flavour::Sweet);
    // The layout gives this tray no weight, so the member's initial value stays.
    EXPECT_EQ(first.m_fWeight, 5);
    EXPECT_EQ(first.m_hTint, Color::FromRgb(0xE8921C));
    EXPECT_FALSE(first.m_Owner);
    EXPECT_EQ(second.m_fWeight, 2.5f);
    EXPECT_EQ(second.m_Owner, bakery);
    EXPECT_EQ(second.m_Oven.Get(), &At<Sprite>("oven"));
    EXPECT_TRUE(bakery->m_Crumb->IsWithin(second.GetNode()));
}

TEST_F(BindingTest, ActionsGetTheirArgumentsAndMayDestroyTheirButton) {
    const Ref<Bakery> bakery = Build(kBakery)->GetComponent<Bakery>();
    // This tap has to come before the one on "eat", which destroys the tray that m_Crumb lies in.
    Tap("m_Crumb");
    EXPECT_EQ(bakery->m_nOrdered, Flavour::Bittersweet);
    Tap("first");
    // The layout names no argument for OnPick, so it gets the Tray that was clicked.
    EXPECT_EQ(bakery->m_hPicked, bakery->m_Trays[0]);
    Tap("eat");
    // The vector keeps its entry, but a Ref turns empty once its target is destroyed.
    EXPECT_FALSE(bakery->m_Trays[1]);
}

TEST_F(BindingTest, EveryMistakeNamesItsFileAndLine) {
    // No string is ever found, so NO_SUCH is sure to be unknown. The LayoutTest destructor resets
    // the lookup.
    Layouts::SetStringLookup([](const std::string&) { return std::nullopt; });
    // "sweet" fails because names are matched with their case, as in Sweet. The layout that
    // includes "Test" uses itself because Build() gives the file that name.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node class="Tray"/>)", "unbound field 'm_Name'"},
        {R"(<node class="Tray"><node id="m_Name"/></node>)", "<node> is not what 'm_Name' needs"},
        {R"(<node class="Tray"><label id="m_Name"/><label id="m_Name"/></node>)", "a second element has the id"},
        {R"(<label class="Tray" m_Name="self" m_nFlavour="sweet"/>)", "m_nFlavour cannot be \"sweet\""},
        {R"(<label class="Tray" m_Name="nobody"/>)", "m_Name cannot be \"nobody\""},
        {R"xml(<label class="Tray" m_Name="self" click="OnEat(1)"/>)xml", "action 'OnEat' cannot take (1)"},
        {R"(<node class="Butcher"/>)", "unknown class 'Butcher'"},
        {R"(<template name="tray"><node class="Tray"/></template><tray class="Tray"/>)", "class 'Tray' is given twice"},
        {R"(<sprite name="Paper" background="Paper"/>)", "the node has two components of one kind, Sprite"},
        {R"(<button click="OnBurn"/>)", "unknown action 'OnBurn'"},
        {R"(<button colour="red"/>)", "unknown attribute 'colour'"},
        {R"(<button icon="Icon_Nothing"/>)", "unknown sprite 'Icon_Nothing'"},
        {R"(<popup title="NO_SUCH" close=""/>)", "unknown string 'NO_SUCH'"},
        {R"(<label style="loud"/>)", "unknown style 'loud'"},
        {R"(<lable/>)", "unknown tag <lable>"},
        {R"(<node width="wide"/>)", "width cannot be \"wide\""},
        {R"(<node padding="1 2 3"/>)", "padding cannot be"},
        {R"(<sprite color="12345"/>)", "color cannot be"},
        {R"(<node anchor="north"/>)", "anchor cannot be"},
        {R"(<label literal="{name}"/>)", "unknown parameter 'name'"},
        {R"(<repeat times="2"/>)", "<repeat> cannot take"},
        {R"(<card><node into="lid"/></card>)", "<card> has no content named 'lid'"},
        {R"(<include layout="Nowhere"/>)", "unknown layout 'Nowhere'"},
        {R"(<include layout="Test"/>)", "<include> uses itself"},
        {R"(<label>Hello</label>)", "stray text"},
        {R"(<row></column>)", "Start-end tags mismatch"},
    };
    for (const auto& [mistake, message] : cases) {
        // Made anew for each case, so that a message from an earlier one cannot satisfy a later
        // one.
        const ExpectedErrors errors;
        Build(fmt::format("<node>\n{}\n</node>", mistake));
        EXPECT_TRUE(errors.Contain(fmt::format("Test.xml:2: {}", message)))
            << mistake << " gave " << testing::PrintToString(errors.Lines());
    }
}

TEST_F(BindingTest, AnUnknownLayoutGivesAnEmptyHandle) {
    const ExpectedErrors errors;
    EXPECT_FALSE(Layouts::Instantiate<Tray>("UI/Nowhere", m_hScene.Root()));
    EXPECT_TRUE(errors.Contain("UI/Nowhere"));
}
