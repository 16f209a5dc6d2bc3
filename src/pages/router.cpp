/*
 * Turns a command URL into a handler call and a result for the pane. route_table runs the table's
 * hook, parses the URL, lets the table pick the handler, and moves what the handler left in its
 * Command into the RouteResult. A handler that throws loses its page and redirect, but its changes
 * to the world are not undone here.
 */
#include "pages/router.h"

#include "base/text.h"
#include "world/world.h"

namespace rg {

const std::string& Command::arg(size_t i) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kEmpty;
    return i < args.size() ? args[i] : kEmpty;
}

std::string city_command(std::string_view name, City city) {
    std::string out(name);
    if (city == City::capital) out += "cap";
    return out;
}

std::optional<int> index_arg(const Command& c, size_t i) {
    auto v = parse_int32(c.arg(i));
    if (!v) return std::nullopt;
    return *v;
}

// The exception is caught in route_table, which shows its text to the player.
int arg_int(const Command& c, size_t i) {
    auto v = parse_int32(c.arg(i));
    if (!v) throw CommandError("'" + c.arg(i) + "' не является целым числом");
    return *v;
}

// "about:shop=3;7;" gives the name "shop" and the arguments "3" and "7". The arguments are copied
// out, since the views point into the local text.
ParsedUrl parse_command_url(std::string_view url) {
    std::string text(url);
    if (size_t p = text.find("about:"); p != std::string::npos) text.erase(p, 6);
    ParsedUrl out;
    size_t eq = text.find('=');
    std::string_view args_text;
    if (eq == std::string::npos) {
        out.name = text;
        // Without "=" the whole text serves as both name and arguments: "a;b;" is named "a;b;" and
        // has the arguments "a" and "b".
        args_text = text;
    } else {
        out.name = text.substr(0, eq);
        args_text = std::string_view(text).substr(eq + 1);
    }
    // Only a ";" completes an argument: "x=1;2" yields just "1", and "x=;" yields one empty
    // argument.
    size_t start = 0;
    for (size_t semi = args_text.find(';'); semi != std::string_view::npos;
         semi = args_text.find(';', start)) {
        out.args.emplace_back(args_text.substr(start, semi - start));
        start = semi + 1;
    }
    return out;
}

void CommandTable::add(std::span<const CommandEntry> entries) {
    // emplace keeps the row added first; a later row of the same name is ignored.
    for (const auto& e : entries) plain_.emplace(std::string(e.name), e);
}

void CommandTable::add(std::span<const FamilyEntry> families) {
    families_.insert(families_.end(), families.begin(), families.end());
}

// Follows the same matching rule as dispatch without running anything, so the two must change
// together.
bool CommandTable::has(std::string_view name) const {
    if (plain_.find(name) != plain_.end()) return true;
    for (const auto& f : families_) {
        if (!name.starts_with(f.prefix)) continue;
        auto n = parse_int32(name.substr(f.prefix.size()));
        if (n && *n >= f.first && *n <= f.last && itos(*n) == name.substr(f.prefix.size()))
            return true;
    }
    return false;
}

bool CommandTable::dispatch(World& w, Command& c) const {
    // A plain name wins over a family that would also match it. City and number are set before the
    // call, because one handler may serve several rows.
    if (auto it = plain_.find(c.name); it != plain_.end()) {
        c.city = it->second.city;
        c.number = it->second.number;
        it->second.handler(w, c);
        return true;
    }
    for (const auto& f : families_) {
        std::string_view name = c.name;
        // A mismatch moves on to the next family, as several may share a prefix; the first that
        // fits runs.
        if (!name.starts_with(f.prefix)) continue;
        std::string_view digits = name.substr(f.prefix.size());
        auto n = parse_int32(digits);
        // Only the plain decimal spelling names a member ("shopcap01" is no command).
        if (!n || *n < f.first || *n > f.last || itos(*n) != digits) continue;
        c.city = f.city;
        c.number = *n;
        f.handler(w, c);
        return true;
    }
    return false;
}

RouteResult route_table(World& w, const CommandTable& table, std::string_view url) {
    // Runs before the URL is even parsed, so also for "blank" and for unknown names.
    table.run_before(w);
    ParsedUrl parsed = parse_command_url(url);
    RouteResult result;
    if (parsed.name == "blank") {
        result.outcome = Outcome::allow;
        return result;
    }
    Command c{std::move(parsed.name), std::move(parsed.args), {}, {}};
    // CommandError derives from std::exception, so its handler has to come first. Both return the
    // result with its default outcome, cancel.
    try {
        if (!table.dispatch(w, c)) return result;  // unknown: the pane keeps its page
    } catch (const CommandError& e) {
        w.platform.message(std::string("Команда не выполнена: ") + e.what(), BoxKind::warning,
                           "Ристград");
        return result;
    } catch (const std::exception&) {
        // Only a fault of the program gets here; its library text means nothing to the player.
        w.platform.message("Команда не выполнена: внутренняя ошибка программы.", BoxKind::warning,
                           "Ристград");
        return result;
    }
    // An addition needs its growing point; `adds` without `growth` is shown as a full page.
    result.outcome = c.adds && c.growth ? Outcome::add : Outcome::show;
    result.page = std::move(c.page);
    result.redirect = std::move(c.redirect);
    result.growth = c.growth;
    return result;
}

}  // namespace rg
