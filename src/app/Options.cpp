/*
 * Turns the argument list into an options record or one error text, without printing, opening a
 * file or ending the program. Arguments are read left to right and the first error stops the
 * reading. Options stored before an error stay in the result, so a caller has to look at the error
 * first. Paths are kept as typed, while the address, the seconds and the seed are checked before
 * they are stored.
 */
#include "app/Options.h"

#include "platform/core/AppSettings.h"
#include "platform/lang/Text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

// The names and limits in this text are typed by hand and not derived from parseOptions, so a new
// option or a changed range has to be edited in both places.
const char* usageText() {
    return "usage: tkclient [options]\n"
           "  --data DIR         writable data folder (default: $XDG_DATA_HOME/tkclient)\n"
           "  --config FILE      settings file of \"key = value\" lines\n"
           "  --headless         no window; the clock steps 1/30 s per frame without waiting\n"
           "  --draw-frames      with --headless, draw every frame offscreen as a window draws it\n"
           "                     (headless frames are otherwise drawn only for a screenshot)\n"
           "  --seconds S        run S seconds of game time, then quit\n"
           "  --screenshot FILE  write the last frame as PNG on exit\n"
           "  --digest-key KEY   digest key of the game protocol (default: digestKey in the settings)\n"
           "  --login-server HOST:PORT\n"
           "                     address of the login server (default: loginServer in the settings)\n"
           "  --script FILE      run the steps of FILE against the client, one JSON object a line:\n"
           "                       {\"wait\": S}                 hold the next steps for S seconds of game time\n"
           "                       {\"waitFor\": \"PATH\", \"timeout\": S, \"text\": \"...\"}\n"
           "                                                   hold them until the node is active (and, with a\n"
           "                                                   text, its label reads it), at most S seconds\n"
           "                                                   (default 30)\n"
           "                       {\"tap\": \"PATH\"}             press and release at the node's collider centre\n"
           "                       {\"type\": \"PATH\", \"text\": \"...\"}  tap the input field, then type the text\n"
           "                       {\"back\": true}              the back key\n"
           "                       {\"screenshot\": \"FILE\"}      write the screen as PNG\n"
           "                       {\"quit\": true}              end the run\n"
           "                     blank lines and lines starting with '#' are skipped; one step a frame.\n"
           "                     PATH: node names joined by '/', from the UI root (\"UI Root/LoginView/Panel/Button\")\n"
           "                     or from a scene root (\"Manager/UI Root/...\"); of siblings of one name the\n"
           "                     first that leads to an active node counts. A missing or inactive node (or, for\n"
           "                     type, a node without an input field, or for waitFor, one not active or not\n"
           "                     reading its text by the time-out) ends the run with status 3, a malformed line\n"
           "                     with status 2 before anything runs. Headless, the run ends after the last step.\n"
           "  --replay FILE      play the fight record in FILE (the JSON form or the wire bytes of the\n"
           "                     server's fight) without a server, through the battle to its result\n"
           "                     screen; status 2 when FILE does not decode, 1 when the result screen\n"
           "                     does not come up within 600 s of game time; with --screenshot the\n"
           "                     result screen is captured\n"
           "  --seed N           seed of the shared random numbers (0 to 4294967295), for repeatable runs\n"
           "  --help             this text\n";
}

// Returns an empty string for an accepted address, otherwise a phrase that completes a sentence
// begun by the caller, as in "option --login-server needs HOST:PORT".
std::string loginServerError(std::string_view value) {
    // A host name has at most 253 characters, a port 5 digits.
    constexpr std::size_t kMaxAddress = 253 + 1 + 5;
    // The limit comes to 259, so a text of 259 characters goes on to the next checks and one of
    // 260 is refused here.
    if (value.size() > kMaxAddress) return "is longer than " + std::to_string(kMaxAddress) + " characters";
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and a UTF-8
    // letter would be reported as a control character.
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "holds a control character";
    // This call alone decides whether the form is right; the lines after it only choose the reason
    // for a refusal.
    if (platform::lang::parseHostPort(value)) return {};
    const std::size_t colon = value.find(':');
    // A refused "host", ":80" or "a:1:2" ends here: no colon, nothing before it, or a second one.
    // The npos test comes first so that colon + 1 is computed from a real position.
    if (colon == std::string_view::npos || colon == 0 || value.find(':', colon + 1) != std::string_view::npos)
        return "needs HOST:PORT";
    // Exactly one colon with text before it is left, so the refusal is put down to the port.
    return "needs a port from 1 to 65535";
}

// The list must start at the first real argument, since a program name at index 0 would be an
// unknown option. A repeated option overwrites its earlier value, and --help does not stop the
// reading, so a later mistake is still reported.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    // Steps the caller's index onto the value and returns a pointer into args, or sets the error
    // and returns null, so callers just skip on null. A following argument that begins with "--"
    // counts as a missing value, as in "--data --headless"; a single dash passes, so "-5" reaches
    // the option's own check.
    auto value = [&](std::size_t& i, const std::string& name) -> const std::string* {
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            r.error = "option " + platform::cutForMessage(name) + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    // For "--seed 7 --headless", value() moves i from 0 to 1 and the loop's step then lands on 2,
    // so the 7 is not read as an option.
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--draw-frames") {
            r.options.drawFrames = true;
        } else if (a == "--data") {
            if (auto v = value(i, a)) r.options.dataFolder = *v;
        } else if (a == "--config") {
            if (auto v = value(i, a)) r.options.configFile = *v;
        } else if (a == "--screenshot") {
            if (auto v = value(i, a)) r.options.screenshot = *v;
        } else if (a == "--script") {
            if (auto v = value(i, a)) r.options.script = *v;
        } else if (a == "--replay") {
            if (auto v = value(i, a)) r.options.replay = *v;
        } else if (a == "--login-server") {
            if (auto v = value(i, a)) {
                if (std::string why = loginServerError(*v); !why.empty())
                    r.error = "option --login-server " + why + ", got \"" + platform::cutForMessage(*v) + "\"";
                else
                    r.options.loginServer = *v;
            }
        } else if (a == "--seconds") {
            if (auto v = value(i, a)) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                // An empty text leaves end at its terminator and would pass as 0, hence the
                // separate test. "2.5s" stops at the s, "1e999" overflows to infinity, and "nan"
                // needs isfinite because it is not below 0. Zero is accepted.
                if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0)
                    r.error = "option --seconds needs a number of seconds, got \"" + platform::cutForMessage(*v) + "\"";
                else
                    r.options.seconds = s;
            }
        } else if (a == "--seed") {
            if (auto v = value(i, a)) {
                char* end = nullptr;
                // strtoull sets errno on overflow but does not clear it on success, so an old
                // ERANGE would refuse a good seed.
                errno = 0;
                const unsigned long long n = std::strtoull(v->c_str(), &end, 10);
                // The first character must be a digit because strtoull skips blanks and takes a
                // sign, wrapping "-18446744073709551615" round to 1. In base 10 "0x10" stops at
                // the x and is refused. The upper limit makes the narrowing cast below lossless.
                if (v->empty() || !std::isdigit(static_cast<unsigned char>((*v)[0])) || *end != '\0' || errno == ERANGE ||
                    n > 0xFFFFFFFFull)
                    r.error = "option --seed needs a number from 0 to 4294967295, got \"" + platform::cutForMessage(*v) + "\"";
                else
                    r.options.seed = static_cast<std::uint32_t>(n);
            }
        } else {
            r.error = "unknown option " + platform::cutForMessage(a);
        }
    }
    // Checked after the loop so that the order of the two options does not matter, and only when
    // no earlier error would be overwritten. An empty value counts as not given.
    if (r.error.empty() && !r.options.replay.empty() && !r.options.script.empty())
        r.error = "options --replay and --script cannot be combined";
    return r;
}

}  // namespace app
