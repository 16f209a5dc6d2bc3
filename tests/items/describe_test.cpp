/*
 * Compares the HTML that describe_item builds for an item with the exact text expected. The result
 * depends on the item and also on the test user, whose level, credits and properties decide which
 * lines turn red. Whole-string comparisons fix the order of the sections and their line breaks, so
 * a moved or added line fails several tests. Where only one line matters, the test searches for
 * that line or checks the end of the text.
 */
#include <gtest/gtest.h>

#include "item_fixtures.h"
#include "items/describe.h"
#include "test_world.h"

namespace rg {
namespace {

// After the tag comes line feed and then carriage return, the reverse of the usual CR LF.
const std::string LB = "<br>\n\r";

// Builds the first line for an item without a picture beside its name.
std::string title(const std::string& name, int weight) {
    return "<a href=#>" + name +
           "</a>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Масса: " + std::to_string(weight) +
           ")&nbsp;&nbsp;&nbsp;" + LB;
}

// Stores the price twice: as the effective cost, through make_item, and as the cost property.
// Tests that need the two to differ change it.cost afterwards. The durability of 20 is the source
// of the "0/20" in the expected texts.
item priced(const char* name, int32_t slot, int price) {
    item it = make_item(name, slot, price);
    it.props[prop::cost] = static_cast<int16_t>(price);
    it.durability = 20;
    return it;
}

TEST(DescribeItem, RequirementsTheUserMissesAreRed) {
    TestWorld t;
    // Level 3 is below 5, and strength 4 plus the helmet's own 2 is below 10, so both lines are
    // red. Dexterity 3 just meets its requirement.
    t.user().level = 3;
    t.user().credits = 100;
    t.user().props[prop::strength] = 4;
    t.user().props[prop::dexterity] = 3;
    item helmet = priced("Шлем", kSlotHelmet, 30);
    helmet.n_level = 5;
    helmet.reqs[stat::strength] = 10;
    helmet.reqs[stat::dexterity] = 3;
    helmet.props[prop::strength] = 2;
    // Armour is shown as a range from a third of the value up to the value, here 3 - 10.
    helmet.props[prop::d_head] = 10;
    helmet.props[prop::weight] = 2;
    EXPECT_EQ(
        describe_item(t.w(), helmet),
        title("Шлем", 2) + "<b>Цена: 30 кр.</b>" + LB + "Долговечность: 0/20" + LB +
            "<b>Требуется минимальное:</b>" + LB + "&bull; <font color=\"red\">уровень: 5</font>" +
            LB + "&bull; <font color=red>сила: 10" + LB + "</font>" + "&bull; ловкость: 3" + LB +
            "<b>Параметры</b>" + LB + "&bull; сила: +2" + LB + "&bull; броня головы: 3 - 10" + LB);

    // Met by the user: no colour; the level line stays first.
    t.user().level = 5;
    // 8 is enough for a requirement of 10 because the helmet's own +2 is counted.
    t.user().props[prop::strength] = 8;
    std::string met = describe_item(t.w(), helmet);
    EXPECT_NE(met.find("<b>Требуется минимальное:</b>" + LB + "&bull; уровень: 5" + LB +
                       "&bull; сила: 10" + LB),
              std::string::npos);
}

TEST(DescribeItem, NoRequirementsMeansNoRequirementHeader) {
    TestWorld t;
    // With no properties to show, the parameter header is left out as well.
    item plain = priced("Палка", kSlotOther, 0);
    EXPECT_EQ(describe_item(t.w(), plain),
              title("Палка", 0) + "<b>Цена: 0 кр.</b>" + LB + "Долговечность: 0/20" + LB);
}

TEST(DescribeItem, ForeignItemShowsBothPrices) {
    TestWorld t;
    item ring = priced("Кольцо", 8, 100);
    ring.cost = 200;
    ring.foreign1 = true;
    // 150 credits cover the price of 100 but not the cost of 200, and neither figure is red. The
    // colour of both follows the lower price.
    t.user().credits = 150;
    EXPECT_EQ(describe_item(t.w(), ring),
              title("Кольцо", 0) + "<b>Цена: 100 кр.</b>" + LB + "Стоимость: <b>200</b> кр." + LB +
                  "Долговечность: 0/20" + LB + LB + "<i>иностранная вещь</i>" + LB);
    // Below 100 credits both figures turn red, and the bold tag of the second line then wraps the
    // whole line instead of the number alone.
    t.user().credits = 50;
    EXPECT_EQ(describe_item(t.w(), ring),
              title("Кольцо", 0) + "<b>Цена: <font color=red>100</font> кр.</b>" + LB +
                  "<b>Стоимость: <font color=\"red\">200</font> кр.</b>" + LB +
                  "Долговечность: 0/20" + LB + LB + "<i>иностранная вещь</i>" + LB);
}

TEST(DescribeItem, PricesUseTheGeneralFormWithTheSeparator) {
    TestWorld t;
    t.w().decimal_separator = ',';
    t.user().credits = 1000;
    item elite = priced("Амулет", 5, 3);
    // The cost line appears because 7.5 differs from the price of 3; the item is not foreign. The
    // number has no trailing zeros and takes the world's separator.
    elite.cost = 7.5;
    std::string d = describe_item(t.w(), elite);
    EXPECT_NE(d.find("Стоимость: <b>7,5</b> кр."), std::string::npos) << d;
}

TEST(DescribeItem, ElixirShowsDurationHealAndEffects) {
    TestWorld t;
    t.user().credits = 10;
    item elixir = priced("Зелье силы", kSlotElixir, 5);
    // The text from bazar comes last and ends in a plain <br>, not in LB.
    elixir.bazar = "Бодрящий настой.";
    sostayanie e;
    e.duration = 360;
    e.heal = 20;
    e.key1 = "strength";
    e.value1 = 5;
    e.key2 = "dexterity";
    e.value2 = 3;
    sostayanie weak;  // its first value is negative: no "+" on any of its lines
    // This duration does not show up in the expected text: the duration line comes from the first
    // effect.
    weak.duration = 9999;
    weak.key1 = "intuition";
    weak.value1 = -1;
    // key2 is left empty on purpose. An empty key is skipped and does not end the list, so key3
    // still gets its line.
    weak.key3 = "vinos";
    weak.value3 = 2;
    elixir.effects = {e, weak};
    EXPECT_EQ(describe_item(t.w(), elixir),
              title("Зелье силы", 0) + "<b>Цена: 5 кр.</b>" + LB + "Долговечность: 0/20" + LB +
                  "<b>Бонус</b>" + LB + "&bull; Продолжительность: 6 мин. " + LB +
                  "&bull; Восстановление НР: +20" + LB + "&bull; сила: +5" + LB +
                  "&bull; ловкость: +3" + LB + "&bull; интуиция: -1" + LB +
                  "&bull; выносливость: 2" + LB +
                  "<small>Описание:<br>Бодрящий настой.</small><br>");

    struct Case {
        int32_t seconds;
        std::string shown;  // nothing: no duration line
    };
    // Parts that are zero are left out: 3605 seconds is 1 hour, 0 minutes and 5 seconds, shown
    // without minutes. The hour and minute parts end in a space, the seconds do not.
    const Case cases[] = {
        {3660, "1 часов 1 мин. "}, {45, "45 сек."}, {3605, "1 часов 5 сек."}, {0, ""}};
    for (const auto& c : cases) {
        // Dropping the second effect and restoring the first gives each case the same start.
        elixir.effects = {e};
        elixir.effects[0].duration = c.seconds;
        std::string d = describe_item(t.w(), elixir);
        if (c.shown.empty())
            EXPECT_EQ(d.find("Продолжительность"), std::string::npos);
        else
            EXPECT_NE(d.find("&bull; Продолжительность: " + c.shown + LB), std::string::npos)
                << c.seconds;
    }
}

TEST(DescribeItem, EngravedSharpenedWeaponWithElementalMagic) {
    TestWorld t;
    t.user().credits = 500;
    item axe = priced("Секира", kSlotWeapon, 120);
    axe.durability = 50;
    axe.wear = 7;
    axe.props[prop::min_damage] = 8;
    axe.props[prop::max_damage] = 13;
    axe.props[prop::mf_crit] = 5;
    // The attack bonus gets no line of its own. The fire value on the next line gets no number
    // either and shows only as the elemental magic note.
    axe.props[prop::b_attacks] = 1;
    axe.props[prop::magic_hit_fire] = 4;
    axe.props[prop::weight] = 12;
    axe.sharpened5 = true;
    axe.two_handled = true;
    // The engraving is put into HTML, so its angle brackets must come out as entities.
    axe.engraving = "За <Родину>";
    // Sets are listed by index and not by when they were switched on, so 0 comes before 6.
    axe.sets[6] = true;  // Огненной Зари
    axe.sets[0] = true;  // Жернова
    EXPECT_EQ(describe_item(t.w(), axe),
              title("Секира", 12) + "<b>Цена: 120 кр.</b>" + LB + "Долговечность: 7/50" + LB +
                  "<b>Параметры</b>" + LB + "&bull; урон: 8 - 13" + LB +
                  "&bull; мф. крит. удара (%): +5" + LB + LB +
                  "<img src=\"#gpath#/demonsgr.gif\" alt=\"Dedodazoze\"> На клинке выгравирована "
                  "надпись: <br><b>За &lt;Родину&gt;</b>" +
                  LB + "<b><i><font color=\"#4f4744\">заточенно на +5</font></i></b>" + LB +
                  "<font color=red>магия стихий</font>" + LB + "<i>двуручное оружие</i>" + LB +
                  "<font color=black>Часть комплекта: <B>Комплект Жернова</B> [0/5]</font>" + LB +
                  "<font color=black>Часть комплекта: <B>Комплект Огненной Зари</B> "
                  "[0/12]</font>" +
                  LB);
}

TEST(DescribeItem, ArtefactPriceIsInEuroCreditsWithItsSpell) {
    TestWorld t;
    item amulet = priced("Амулет Силы", 5, 7);
    amulet.art = true;
    amulet.pod = true;
    // With pos set the spell line shows spell_title2 and not spell_title. It also gives the
    // charges left, 3 - 1 = 2.
    amulet.pos = true;
    amulet.magic.spell = "cureHP60";
    amulet.magic.spell_title = "Лечение";
    amulet.magic.spell_title2 = "Малое лечение";
    amulet.magic.chance = 30;
    amulet.magic.charge_mode = 1;
    amulet.magic.charges_max = 3;
    amulet.magic.charges_used = 1;
    // The first line is written out here because the picture stands before its line break, where
    // title() cannot put it.
    EXPECT_EQ(describe_item(t.w(), amulet),
              "<a href=#>Амулет Силы</a>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Масса: 0)"
              "&nbsp;&nbsp;&nbsp;<img src=\"#gpath#/podarok.gif\" alt=\"Подарок Мироздателя\">" +
                  LB + "<b>Цена: <font color=red>7</font> <FONT COLOR=\"339900\">екр.</font></b>" +
                  LB + "Долговечность: 0/20" + LB + LB + "Вероятность срабатывания: 30%" + LB +
                  "Наложены заклятия: Малое лечение 3 шт. на бой / осталось: 2 шт. " + LB + LB +
                  "<font color=red>артефакт</font>" + LB);
}

TEST(DescribeItem, SpellChargesByModeWithAndWithoutPos) {
    struct Case {
        bool pos;
        uint16_t mode;
        std::string tail;
    };
    // With 5 charges and 1 used, the remaining count is 4. Mode 1 without pos shows the maximum
    // alone. Modes 3 and 9 have no wording of their own and fall back to used/maximum, "(1/5)".
    // With pos the line ends in one LB instead of two.
    const Case cases[] = {
        {false, 0, "Огонь (осталось: 4)" + LB + LB},
        {false, 1, "Огонь 5 на бой" + LB + LB},
        {false, 2, "Огонь 5 на сутки (осталось: 4)" + LB + LB},
        {false, 9, "Огонь (1/5)" + LB + LB},
        {true, 0, "Огонь2 / осталось: 4 шт." + LB},
        {true, 2, "Огонь2 5 шт. на сутки / осталось: 4 шт. " + LB},
        {true, 3, "Огонь2 (1/5)" + LB},
    };
    for (const auto& c : cases) {
        TestWorld t;
        item s = priced("Свиток", kSlotScroll, 0);
        s.pos = c.pos;
        s.magic.spell = "fire";
        s.magic.spell_title = "Огонь";
        s.magic.spell_title2 = "Огонь2";
        s.magic.charge_mode = c.mode;
        s.magic.charges_max = 5;
        s.magic.charges_used = 1;
        std::string d = describe_item(t.w(), s);
        // Matching the end of the text also proves that nothing follows the spell line.
        EXPECT_TRUE(d.ends_with("Наложены заклятия: " + c.tail)) << c.pos << c.mode << "\n" << d;
    }
}

TEST(DescribeItem, ArmourIsARangeAndDamageNeedsItsMaximum) {
    TestWorld t;
    item boots = priced("Сапоги", kSlotBoots, 0);
    // -7 divided by 3 gives -2; rounding down would give -3.
    boots.props[prop::d_legs] = -7;  // div truncates toward zero
    // No maximum is set, so the damage line must be missing although there is a minimum.
    boots.props[prop::min_damage] = 4;
    std::string d = describe_item(t.w(), boots);
    EXPECT_NE(d.find("&bull; броня ног: -2 - -7" + LB), std::string::npos);
    EXPECT_EQ(d.find("урон"), std::string::npos);
    // A key with an empty label still gets its line.
    boots.props[prop::stil] = 3;
    EXPECT_NE(describe_item(t.w(), boots).find("&bull; : +3" + LB), std::string::npos);
}

}  // namespace
}  // namespace rg
