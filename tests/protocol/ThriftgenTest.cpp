// The generator refuses IDL it cannot turn into compilable classes, with a message naming the cause.

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The status is the exit code of the generator, or -1 when it was ended by a signal or the pipe
// could not be opened. The text holds both its output streams.
struct Result {
    int status;
    std::string out;
};

// One folder per test and process: ctest runs the cases of this file side by side.
std::string caseDir() {
    return ::testing::TempDir() + "thriftgen_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + std::to_string(::getpid());
}

// Writes the IDL as Bad.json into the folder of the running test and runs the generator on it.
// Calls within one test share that folder, so a later call overwrites the input of an earlier one.
Result generate(const std::string& programJson) {
    std::string dir = caseDir();
    std::string mkdir = "mkdir -p '" + dir + "'";
    EXPECT_EQ(std::system(mkdir.c_str()), 0);
    {
        // The inner block destroys the stream, which flushes the file before the generator opens
        // it.
        std::ofstream f(dir + "/Bad.json");
        f << programJson;
    }
    // popen hands back only standard output, so 2>&1 is needed for the error messages to reach the
    // checks. The single quotes keep paths with spaces in one piece.
    std::string command = std::string("'") + TK_PYTHON + "' '" + TK_THRIFTGEN + "' struct --json '" + dir +
                          "/Bad.json' --idl-root '" + dir + "' --area bad --out '" + dir + "/out' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 1024> buf{};
    // The pipe is read to its end before pclose, since a child with much output would otherwise
    // find its reader gone.
    while (pipe) {
        size_t n = fread(buf.data(), 1, buf.size(), pipe);
        if (n == 0) break;
        out.append(buf.data(), n);
    }
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Both arguments are pasted in without escaping: fields must be the comma-joined results of
// field(), or other valid JSON. The default struct name S matters to the case whose field "s"
// gives a property S.
std::string program(const std::string& ns, const std::string& fields, const std::string& structName = "S") {
    return R"({"name":"Bad","namespaces":{"cpp":")" + ns + R"("},"includes":[],"enums":[],"structs":[{"name":")" +
           structName + R"(","fields":[)" + fields + "]}]}";
}

// For example, field(1, "from_", "x") gives
// {"key":1,"name":"from_","typeId":"i32","annotations":{"name":"x"}}. Without an annotation that
// key is left out.
std::string field(int id, const std::string& name, const std::string& annotation = "") {
    std::string f = R"({"key":)" + std::to_string(id) + R"(,"name":")" + name + R"(","typeId":"i32")";
    if (!annotation.empty()) f += R"(,"annotations":{"name":")" + annotation + R"("})";
    return f + "}";
}

TEST(Thriftgen, RefusesWhatWouldNotCompile) {
    // Properties are the field names with a capital first letter, so "type" and "Type" collide,
    // and "toString" meets the ToString every struct has. An annotated name replaces the IDL name,
    // which is how "from_" becomes a second "x".
    const struct {
        const char* name;
        std::string json;
        const char* message;
    } cases[] = {
        {"two fields giving one property", program("a.b", field(1, "type") + "," + field(2, "Type")),
         "two fields with the property Type"},
        {"annotated name equal to another field", program("a.b", field(1, "from_", "x") + "," + field(2, "x")),
         "two fields named x"},
        {"property named like the class", program("a.b", field(1, "s")), "property name that the class cannot use"},
        {"property clashing with ToString", program("a.b", field(1, "toString")),
         "property name that the class cannot use"},
        {"namespace part that is a C++ keyword", program("a.new", field(1, "x")), "not usable in C++"},
        {"no cpp namespace", R"({"name":"Bad","namespaces":{},"structs":[]})", "has no 'namespace cpp' line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = generate(c.json);
        // The status must be exactly 1, so a generator killed by a signal, reported as -1, does
        // not pass as a refusal.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(std::string("thriftgen: ")), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Thriftgen, AcceptsAnnotatedAndKeywordNames) {
    auto r = generate(program("a.b", field(1, "delete_", "delete") + "," + field(2, "from_", "from")));
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream header(caseDir() + "/out/protocol/bad/Bad.h");
    std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    // The keyword is avoided in two ways: the presence flag takes a trailing underscore and the
    // stored value a leading one. The getter From needs neither, because its capital letter
    // already sets it apart.
    EXPECT_NE(text.find("bool delete_ = false;"), std::string::npos);
    EXPECT_NE(text.find("int32_t From() const"), std::string::npos);
    EXPECT_NE(text.find("int32_t _delete = {};"), std::string::npos);
}

} // namespace
