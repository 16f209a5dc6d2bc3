/*
 * Turns the item list into drawing orders. A first pass keeps the first item of each usable
 * shortname; a second finds twins and numbers the rest within each silhouette and grade. Only
 * then, with the vector at its final size, are the item pointers set, since growth would leave
 * them dangling, and twins copy the finished pictures last.
 */
#include "item_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "art.h"

namespace picgen {

namespace {

bool adds_cap(const std::string& longer, const std::string& shorter) {
    if (longer.size() != shorter.size() + 3) return false;
    return longer == "cap" + shorter || longer == shorter + "cap";
}

// The words of a name, without the capital's own "Столичный" ("столичн...").
std::set<std::string> name_words(const std::string& name) {
    std::set<std::string> words;
    std::istringstream in(name);
    for (std::string w; in >> w;)
        if (w.rfind("столичн", 0) != 0) words.insert(w);
    return words;
}

// One name says all that the other says: "Наручи Прибоя" and "Наручи Морского Прибоя".
bool same_words(const std::string& a, const std::string& b) {
    std::set<std::string> x = name_words(a), y = name_words(b);
    // std::includes needs sorted ranges, which sets give, and the smaller set has to be the one
    // looked for.
    if (x.size() > y.size()) std::swap(x, y);
    return std::includes(y.begin(), y.end(), x.begin(), x.end());
}

bool are_twins(const PlannedItem& x, const PlannedItem& y) {
    const ItemInfo &a = x.own, &b = y.own;
    if (!adds_cap(a.shortname, b.shortname) && !adds_cap(b.shortname, a.shortname)) return false;
    return a.slot == b.slot && a.n_level == b.n_level && x.picture.kind == y.picture.kind &&
           same_words(a.name, b.name);
}

}  // namespace

std::vector<PlannedItem> plan_items(const std::vector<ItemInfo>& items) {
    std::vector<PlannedItem> plan;
    std::map<std::string, size_t> by_name;
    for (const ItemInfo& it : items) {
        if (!safe_picture_name(it.shortname) || by_name.count(it.shortname)) continue;
        by_name[it.shortname] = plan.size();
        plan.push_back({it, {nullptr, classify(it), 0}, ""});
    }
    std::map<std::pair<ItemKind, int>, int> counts;
    for (PlannedItem& p : plan) {
        const std::string& s = p.own.shortname;
        // Only stripping "cap" yields a candidate, so "capring" may twin "ring" but never the
        // reverse. An empty string stands for no candidate, and an item already marked as a twin
        // is passed over.
        for (const std::string& other :
             {s.substr(0, 3) == "cap" ? s.substr(3) : std::string(),
              s.size() > 3 && s.ends_with("cap") ? s.substr(0, s.size() - 3) : std::string()}) {
            auto it = by_name.find(other);
            if (other.empty() || it == by_name.end() || !are_twins(p, plan[it->second]) ||
                !plan[it->second].twin_of.empty())
                continue;
            p.twin_of = other;
        }
        if (p.twin_of.empty()) p.picture.variant = counts[{p.picture.kind, art::grade_of(p.own)}]++;
    }
    // A twin takes its twin's drawing, variant and all.
    for (PlannedItem& p : plan) p.picture.item = &p.own;
    for (PlannedItem& p : plan)
        if (!p.twin_of.empty()) p.picture = plan[by_name[p.twin_of]].picture;
    // Returning moves or elides the vector, so its elements stay put and the pointers hold; a
    // copy's pictures would still point into the source vector.
    return plan;
}

}  // namespace picgen
