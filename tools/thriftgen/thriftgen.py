#!/usr/bin/env python3
"""C++ struct classes from the JSON that `thrift --gen json` writes for our IDL.

Commands:
  thrift    --compiler THRIFT --out DIR FILE.thrift
            runs the Thrift compiler (-r --gen json), quiet about the `byte` alias warning
  struct    --json DIR/Base.json --idl-root ROOT --area AREA --chunks N --out INCLUDE_DIR
            writes INCLUDE_DIR/protocol/AREA/Base.h and Base.cpp (plus Base_2.cpp ... BaseN.cpp)
  registry  --out FILE.cpp --function NS::name JSON...
            the class table, sorted by qualified class name (the makers it names are in the struct sources)
  fixtures  --out FILE.cpp --function NS::name JSON...
            for each class a JSON object that sets every field

Each JSON argument of registry and fixtures is "AREA=DIR/Base.json".
"""

import argparse
import json
import os
import re
import subprocess
import sys

# Fields whose text form is a fixed mask, by struct name (in any namespace).
MASKED = {
    "LoginRequest": {"password", "newPassword"},
    "AccountResponse": {"password"},
    "LoginResponse": {"sessionId"},
    "YeePayRequest": {"cardNo", "cardPw"},
    "PayResponse": {"pay_config"},
    "RuleConfig": {"webPaySecretKey", "iappayPrivateKey"},
}

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq
""".split())

# Property names that would clash with the members every struct class has.
RESERVED_PROPERTIES = {"ToString", "Isset"}

SCALARS = {
    "bool": ("bool", "T_BOOL", "bool"),
    "i8": ("uint8_t", "T_BYTE", "byte"),
    "byte": ("uint8_t", "T_BYTE", "byte"),
    "i16": ("int16_t", "T_I16", "i16"),
    "i32": ("int32_t", "T_I32", "i32"),
    "enum": ("int32_t", "T_I32", "i32"),
    "i64": ("int64_t", "T_I64", "i64"),
    "double": ("double", "T_DOUBLE", "double"),
    "string": ("std::string", "T_STRING", "string"),
    "binary": ("std::string", "T_STRING", "binary"),
}
CONTAINER_TTYPES = {"struct": "T_STRUCT", "list": "T_LIST", "set": "T_SET", "map": "T_MAP"}


class GenError(Exception):
    pass


def ident_ok(name):
    return re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name) is not None


class Program:
    """One loaded JSON file, with its cpp namespace."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.doc = json.load(f)
        self.path = path
        self.name = self.doc["name"]
        ns = self.doc.get("namespaces", {}).get("cpp") or self.doc.get("namespaces", {}).get("*")
        if not ns:
            raise GenError(f"{self.name}.thrift has no 'namespace cpp' line")
        for part in ns.split("."):
            if not ident_ok(part) or part in CPP_KEYWORDS:
                raise GenError(f"{self.name}.thrift: namespace {ns} is not usable in C++")
        self.namespace = ns
        self.structs = {s["name"]: s for s in self.doc.get("structs", [])}
        self.includes = list(self.doc.get("includes", []))

    @property
    def cpp_namespace(self):
        return "::" + self.namespace.replace(".", "::")


class Loader:
    """Programs by name; all files of one compiler run share a directory."""

    def __init__(self):
        self.by_path = {}

    def load(self, path):
        path = os.path.abspath(path)
        if path not in self.by_path:
            self.by_path[path] = Program(path)
        return self.by_path[path]

    def include(self, prog, name):
        return self.load(os.path.join(os.path.dirname(prog.path), name + ".json"))

    def resolve(self, prog, cls):
        """(program, struct json) of a "Name" or "Program.Name" reference made in prog."""
        if "." in cls:
            pname, sname = cls.split(".", 1)
            target = self.include(prog, pname)
        else:
            target, sname = prog, cls
        if sname not in target.structs:
            raise GenError(f"{prog.name}: unknown struct {cls}")
        return target, target.structs[sname]


def field_name(f):
    return f.get("annotations", {}).get("name", f["name"])


def type_of(f):
    """The full type description of a field or element."""
    t = f.get("type")
    if t is None:
        return {"typeId": f["typeId"]}
    return t


def elem(t, which):
    sub = t.get(which + "Type")
    if sub is None:
        return {"typeId": t[which + "TypeId"]}
    return sub


class TypeMap:
    def __init__(self, loader, prog):
        self.loader = loader
        self.prog = prog

    def struct_ref(self, t):
        target, s = self.loader.resolve(self.prog, t["class"])
        return target, s

    def cpp(self, t):
        tid = t["typeId"]
        if tid in SCALARS:
            return SCALARS[tid][0]
        if tid in ("struct", "union", "exception"):
            target, s = self.struct_ref(t)
            return f"std::shared_ptr<{target.cpp_namespace}::{s['name']}>"
        if tid == "list":
            return f"std::shared_ptr<std::vector<{self.cpp(elem(t, 'elem'))}>>"
        if tid == "set":
            return f"std::shared_ptr<::protocol::OrderedSet<{self.cpp(elem(t, 'elem'))}>>"
        if tid == "map":
            return (f"std::shared_ptr<::protocol::OrderedMap<{self.cpp(elem(t, 'key'))}, "
                    f"{self.cpp(elem(t, 'value'))}>>")
        raise GenError(f"{self.prog.name}: unsupported type {tid}")

    def ttype(self, t):
        tid = t["typeId"]
        if tid in SCALARS:
            return SCALARS[tid][1]
        if tid in ("union", "exception"):
            return "T_STRUCT"
        return CONTAINER_TTYPES[tid]

    def describe(self, t):
        tid = t["typeId"]
        if tid in SCALARS:
            return SCALARS[tid][2]
        if tid in ("struct", "union", "exception"):
            return self.struct_ref(t)[1]["name"]
        if tid in ("list", "set"):
            return f"{tid}<{self.describe(elem(t, 'elem'))}>"
        return f"map<{self.describe(elem(t, 'key'))},{self.describe(elem(t, 'value'))}>"


def kind(t):
    tid = t["typeId"]
    if tid in ("string", "binary"):
        return "string"
    if tid in SCALARS:
        return "value"
    if tid in ("struct", "union", "exception"):
        return "struct"
    return "container"


class Field:
    def __init__(self, owner, f, types):
        self.raw = f
        self.id = int(f["key"])
        self.name = field_name(f)
        if not ident_ok(self.name):
            raise GenError(f"{owner}: field name {self.name!r} is not an identifier")
        self.prop = self.name[0].upper() + self.name[1:]
        if self.prop in RESERVED_PROPERTIES or self.prop == owner:
            raise GenError(f"{owner}: field {self.name} gives a property name that the class cannot use")
        self.flag = self.name + "_" if self.name in CPP_KEYWORDS else self.name
        self.member = "_" + self.name
        self.type = type_of(f)
        self.kind = kind(self.type)
        self.cpp = types.cpp(self.type)
        self.ttype = types.ttype(self.type)
        self.describe = types.describe(self.type)


class Struct:
    def __init__(self, prog, s, types):
        self.prog = prog
        self.name = s["name"]
        if not ident_ok(self.name) or self.name in CPP_KEYWORDS:
            raise GenError(f"{prog.name}: struct name {self.name!r} is not usable in C++")
        self.qualified = prog.namespace + "." + self.name
        self.cpp_name = prog.cpp_namespace + "::" + self.name
        self.fields = [Field(self.name, f, types) for f in s.get("fields", [])]
        for attr, what in (("name", "fields named"), ("prop", "fields with the property"),
                           ("flag", "fields with the flag")):
            seen = set()
            for f in self.fields:
                key = getattr(f, attr)
                if key in seen:
                    raise GenError(f"{self.name}: two {what} {key}")
                seen.add(key)
        self.by_id = sorted(self.fields, key=lambda f: f.id)
        self.masked = MASKED.get(self.name, set())
        self.type_field = next((f for f in self.fields if f.prop == "Type" and f.cpp == "uint8_t"), None)


def cpp_string(s):
    return json.dumps(s, ensure_ascii=True)


# ---------------------------------------------------------------------------------------------
# Struct headers and sources


def header_for(st):
    out = []
    w = out.append
    w(f"class {st.name} final : public ::protocol::TBase {{")
    w("public:")
    if st.fields:
        w("    struct Isset {")
        for f in st.fields:
            w(f"        bool {f.flag} = false;")
        w("    };")
        w("    Isset __isset;")
        w("")
    w(f"    static constexpr std::string_view kClassName = {cpp_string(st.qualified)};")
    w("")
    for f in st.fields:
        if f.kind == "value":
            w(f"    {f.cpp} {f.prop}() const {{ return {f.member}; }}")
            w(f"    void set{f.prop}({f.cpp} v) {{ {f.member} = v; __isset.{f.flag} = true; }}")
        elif f.kind == "string":
            w(f"    const std::optional<std::string>& {f.prop}() const {{ return {f.member}; }}")
            w(f"    void set{f.prop}(std::optional<std::string> v) {{ {f.member} = std::move(v); "
              f"__isset.{f.flag} = true; }}")
        else:
            w(f"    const {f.cpp}& {f.prop}() const {{ return {f.member}; }}")
            w(f"    void set{f.prop}({f.cpp} v) {{ {f.member} = std::move(v); __isset.{f.flag} = true; }}")
    if st.fields:
        w("")
    w("    void Read(::protocol::TProtocol& iprot) override;")
    w("    void readFrom(::protocol::wire::Reader& reader) override;")
    w("    void Write(::protocol::TProtocol& oprot) const override;")
    w("    void writeTo(::protocol::wire::Writer& writer) const override;")
    w("    std::string_view className() const override { return kClassName; }")
    w(f"    std::string_view structName() const override {{ return {cpp_string(st.name)}; }}")
    if st.type_field:
        w(f"    std::optional<uint8_t> requestTypeByte() const override {{ return {st.type_field.member}; }}")
    w("    void appendText(std::string& out, int depth) const override;")
    w("    ::nlohmann::json toJsonAt(int depth) const override;")
    w("    void fromJsonAt(const ::nlohmann::json& value, int depth) override;")
    w("")
    w("private:")
    w("    template <class P>")
    w("    void readFields(P& iprot);")
    w("    template <class P>")
    w("    void writeFields(P& oprot) const;")
    if st.fields:
        for f in st.fields:
            if f.kind == "value":
                w(f"    {f.cpp} {f.member} = {{}};")
            elif f.kind == "string":
                w(f"    std::optional<std::string> {f.member};")
            else:
                w(f"    {f.cpp} {f.member};")
    w("};")
    return out


def source_for(st):
    out = []
    w = out.append
    n = st.name
    tt = "::apache::thrift::protocol::"

    # Read: one body for the virtual protocol and for the in-memory reader
    w("template <class P>")
    w(f"void {n}::readFields(P& iprot) {{")
    w("    ::protocol::wire::StructScope<P> tk_scope(iprot);")
    w(f"    {tt}TType tk_type;")
    w("    int16_t tk_id;")
    w("    for (;;) {")
    w("        ::protocol::wire::readFieldBegin(iprot, tk_type, tk_id);")
    w(f"        if (tk_type == {tt}T_STOP) break;")
    if st.fields:
        w("        switch (tk_id) {")
        for f in st.by_id:
            w(f"        case {f.id}:")
            w(f"            if (tk_type == {tt}{f.ttype}) {{")
            if f.kind == "value":
                w(f"                {f.cpp} tk_v{{}};")
                w("                ::protocol::wire::read(iprot, tk_v);")
                w(f"                set{f.prop}(tk_v);")
            elif f.kind == "string":
                w(f"                ::protocol::wire::read(iprot, {f.member}.emplace());")
                w(f"                __isset.{f.flag} = true;")
            else:
                w(f"                __isset.{f.flag} = true;")
                w(f"                ::protocol::wire::read(iprot, {f.member});")
            w("            } else {")
            w("                iprot.skip(tk_type);")
            w("            }")
            w("            break;")
        w("        default:")
        w("            iprot.skip(tk_type);")
        w("            break;")
        w("        }")
    else:
        w("        iprot.skip(tk_type);")
    w("        iprot.readFieldEnd();")
    w("    }")
    w("    iprot.readStructEnd();")
    w("}")
    w("")
    w(f"void {n}::Read(::protocol::TProtocol& iprot) {{ readFields(iprot); }}")
    w("")
    w(f"void {n}::readFrom(::protocol::wire::Reader& reader) {{ readFields(reader); }}")
    w("")

    # Write
    w("template <class P>")
    w(f"void {n}::writeFields(P& oprot) const {{")
    w("    ::protocol::wire::WriteNesting<P> tk_nesting(oprot);")
    w(f"    oprot.writeStructBegin({cpp_string(n)});")
    for f in st.by_id:
        if f.kind == "value":
            w(f"    if (__isset.{f.flag}) ::protocol::wire::writeField(oprot, {cpp_string(f.name)}, {f.id}, {f.member});")
        elif f.kind == "string":
            w(f"    if (__isset.{f.flag} && {f.member}) ::protocol::wire::writeField(oprot, {cpp_string(f.name)}, "
              f"{f.id}, *{f.member});")
        else:
            w(f"    if (__isset.{f.flag} && {f.member}) ::protocol::wire::writeField(oprot, {cpp_string(f.name)}, "
              f"{f.id}, {f.member});")
    w("    oprot.writeFieldStop();")
    w("    oprot.writeStructEnd();")
    w("}")
    w("")
    w(f"void {n}::Write(::protocol::TProtocol& oprot) const {{ writeFields(oprot); }}")
    w("")
    w(f"void {n}::writeTo(::protocol::wire::Writer& writer) const {{ writeFields(writer); }}")
    w("")

    # Text form, in declaration order
    w(f"void {n}::appendText(std::string& out, int depth) const {{")
    w(f"    out += {cpp_string(n + '(')};")
    for i, f in enumerate(st.fields):
        label = ("," if i else "") + f.prop + ": "
        w(f"    out += {cpp_string(label)};")
        if f.name in st.masked:
            w("    out += ::protocol::text::kMask;")
        elif f.kind == "container":
            w(f"    ::protocol::text::appendContainer(out, {f.member}, {cpp_string(f.describe)});")
        else:
            w(f"    ::protocol::text::append(out, {f.member}, depth);")
    w("    out += ')';")
    w("}")
    w("")

    # JSON
    w(f"::nlohmann::json {n}::toJsonAt(int depth) const {{")
    w("    ::protocol::json::checkDepth(depth);")
    w("    ::nlohmann::json tk_j = ::nlohmann::json::object();")
    for f in st.fields:
        w(f"    if (__isset.{f.flag}) tk_j[{cpp_string(f.name)}] = ::protocol::json::put({f.member}, depth);")
    w("    return tk_j;")
    w("}")
    w("")
    w(f"void {n}::fromJsonAt(const ::nlohmann::json& value, int depth) {{")
    w("    ::protocol::json::checkObject(value, depth);")
    w("    for (auto tk_it = value.begin(); tk_it != value.end(); ++tk_it) {")
    w("        const std::string& tk_key = tk_it.key();")
    if st.fields:
        w("        try {")
        for i, f in enumerate(st.fields):
            w(f"            {'if' if i == 0 else '} else if'} (tk_key == {cpp_string(f.name)}) {{")
            if f.kind == "value":
                w(f"                {f.cpp} tk_v{{}};")
                w("                ::protocol::json::get(*tk_it, tk_v, depth);")
                w(f"                set{f.prop}(tk_v);")
            else:
                w(f"                ::protocol::json::get(*tk_it, {f.member}, depth);")
                w(f"                __isset.{f.flag} = true;")
        w("            } else {")
        w("                throw ::protocol::JsonError(\"no such field\");")
        w("            }")
        w("        } catch (const ::protocol::JsonError& e) {")
        w(f"            throw ::protocol::JsonError({cpp_string(n + '.')} + tk_key + \": \" + e.what());")
        w("        }")
    else:
        w(f"        throw ::protocol::JsonError({cpp_string(n + '.')} + tk_key + \": no such field\");")
    w("    }")
    w("}")
    return out


def find_area(idl_root, program):
    """The folder (relative to the IDL root) of Program.thrift."""
    for dirpath, _dirs, files in os.walk(idl_root):
        if program + ".thrift" in files:
            rel = os.path.relpath(dirpath, idl_root)
            return rel.replace(os.sep, "/")
    raise GenError(f"included file {program}.thrift is not under {idl_root}")


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def cmd_struct(args):
    loader = Loader()
    prog = loader.load(args.json)
    types = TypeMap(loader, prog)
    structs = [Struct(prog, s, types) for s in prog.doc.get("structs", [])]
    base = prog.name
    banner = f"// Generated by tools/thriftgen from {args.area}/{base}.thrift. Do not edit.\n"
    ns = prog.namespace.replace(".", "::")

    h = [banner, "#pragma once\n", "#include <cstdint>", "#include <memory>", "#include <optional>",
         "#include <string>", "#include <string_view>", "#include <vector>", "",
         "#include <nlohmann/json_fwd.hpp>", "", '#include "protocol/OrderedMap.h"', '#include "protocol/TBase.h"']
    for inc in prog.includes:
        h.append(f'#include "protocol/{find_area(args.idl_root, inc)}/{inc}.h"')
    h += ["", f"namespace {ns} {{", ""]
    for e in prog.doc.get("enums", []):
        if not ident_ok(e["name"]) or e["name"] in CPP_KEYWORDS:
            raise GenError(f"{base}: enum name {e['name']!r} is not usable in C++")
        h.append(f"enum class {e['name']} : int32_t {{")
        for m in e.get("members", []):
            mname = m["name"] + "_" if m["name"] in CPP_KEYWORDS else m["name"]
            h.append(f"    {mname} = {int(m['value'])},")
        h += ["};", ""]
    for st in structs:
        h.append(f"class {st.name};")
    if structs:
        h.append("")
    for st in structs:
        h += header_for(st)
        h.append("")
    h.append(f"}} // namespace {ns}")
    out_dir = os.path.join(args.out, "protocol", args.area)
    write_if_changed(os.path.join(out_dir, base + ".h"), "\n".join(h) + "\n")

    chunks = max(1, args.chunks)
    per = -(-len(structs) // chunks) if structs else 0
    for c in range(chunks):
        part = structs[c * per:(c + 1) * per] if per else []
        src = [banner, f'#include "protocol/{args.area}/{base}.h"', "", "#include <nlohmann/json.hpp>",
               "#include <thrift/protocol/TProtocol.h>", "", '#include "protocol/FieldCodec.h"',
               '#include "protocol/Registry.h"', '#include "protocol/StructArena.h"',
               '#include "protocol/WireReader.h"', ""]
        if part:
            src += [f"namespace {ns} {{", ""]
            for st in part:
                src += source_for(st)
                src.append("")
            src.append(f"}} // namespace {ns}")
            # The class table's makers sit next to the classes they build, so that a class's
            # construction is inlined into them.
            src += ["", "namespace protocol::generated::makers {", ""]
            for st in part:
                src += maker_for(prog, st.name)
            src += ["", "} // namespace protocol::generated::makers"]
        name = base + (".cpp" if c == 0 else f"_{c + 1}.cpp")
        write_if_changed(os.path.join(out_dir, name), "\n".join(src) + "\n")


# ---------------------------------------------------------------------------------------------
# Class table and fixtures


def load_all(loader, args):
    """[(area, program)] for "AREA=path.json" arguments, checking that class names are unique."""
    progs = []
    seen = {}
    for arg in args:
        area, path = arg.split("=", 1)
        prog = loader.load(path)
        for s in prog.structs:
            q = prog.namespace + "." + s
            if q in seen:
                raise GenError(f"class {q} is defined in both {seen[q]}.thrift and {prog.name}.thrift")
            seen[q] = prog.name
        progs.append((area, prog))
    return progs


def split_function(fn):
    parts = fn.split("::")
    return "::".join(parts[:-1]), parts[-1]


def maker_tag(prog, st):
    return (prog.cpp_namespace + "::" + st).replace("::", "_").lstrip("_")


def maker_for(prog, st):
    """A class's two makers, defined in the class's own source next to its constructor."""
    cpp = prog.cpp_namespace + "::" + st
    tag = maker_tag(prog, st)
    return [f"std::shared_ptr<::protocol::TBase> make_{tag}() {{ return std::make_shared<{cpp}>(); }}",
            f"std::shared_ptr<::protocol::TBase> makeIn_{tag}(::protocol::wire::StructArena& arena) {{",
            f"    return arena.make<{cpp}>();",
            "}"]


def cmd_registry(args):
    # The table includes no struct header: each class's two makers are defined in the class's
    # own generated source (see cmd_struct); the table only names them.
    loader = Loader()
    progs = load_all(loader, args.json)
    ns, name = split_function(args.function)
    entries = [(p.namespace + "." + st, maker_tag(p, st)) for _area, p in progs for st in p.structs]
    entries.sort()
    out = ["// Generated by tools/thriftgen. Do not edit.", "", '#include "protocol/Registry.h"', ""]
    if entries:
        out += ["namespace protocol::generated::makers {"]
        for _q, tag in entries:
            out.append(f"std::shared_ptr<::protocol::TBase> make_{tag}();")
            out.append(f"std::shared_ptr<::protocol::TBase> makeIn_{tag}(::protocol::wire::StructArena& arena);")
        out += ["} // namespace protocol::generated::makers", "", "namespace {", "",
                "namespace m = ::protocol::generated::makers;", "", "const ::protocol::ClassEntry kClasses[] = {"]
        for q, tag in entries:
            out.append(f"    {{{cpp_string(q)}, &m::make_{tag}, &m::makeIn_{tag}}},")
        out += ["};", "", "} // namespace", ""]
    out.append(f"namespace {ns} {{" if ns else "")
    out.append(f"::protocol::ClassTable {name}() {{")
    out.append("    return kClasses;" if entries else "    return {};")
    out.append("}")
    if ns:
        out.append(f"}} // namespace {ns}")
    write_if_changed(args.out, "\n".join(out) + "\n")


class FixtureMaker:
    MAX_DEPTH = 3

    def __init__(self, loader):
        self.loader = loader

    def value(self, prog, t, depth, i):
        tid = t["typeId"]
        if tid == "bool":
            return i % 2 == 0
        if tid in ("i8", "byte"):
            return 253 + i
        if tid == "i16":
            return -1234 + i
        if tid in ("i32", "enum"):
            return -123456 + i
        if tid == "i64":
            return 1234567890123 + i
        if tid == "double":
            return 1.5 + i
        if tid in ("string", "binary"):
            return f"\u540d\u5c06-{i}"
        if tid in ("struct", "union", "exception"):
            target, s = self.loader.resolve(prog, t["class"])
            return self.struct(target, s, depth + 1)
        n = 2 if depth == 0 else 1
        if tid in ("list", "set"):
            return [self.value(prog, elem(t, "elem"), depth, k) for k in range(n)]
        return [[self.value(prog, elem(t, "key"), depth, k), self.value(prog, elem(t, "value"), depth, k)]
                for k in range(n)]

    def struct(self, prog, s, depth):
        if depth > self.MAX_DEPTH:
            return {}
        return {field_name(f): self.value(prog, type_of(f), depth, 0) for f in s.get("fields", [])}


def cmd_fixtures(args):
    loader = Loader()
    progs = load_all(loader, args.json)
    maker = FixtureMaker(loader)
    rows = sorted((p.namespace + "." + name, json.dumps(maker.struct(p, s, 0), ensure_ascii=True))
                  for _a, p in progs for name, s in p.structs.items())
    ns, name = split_function(args.function)
    out = ["// Generated by tools/thriftgen. Do not edit.", "", '#include "protocol/Fixtures.h"', ""]
    if rows:
        out += ["namespace {", "", "const ::protocol::ClassFixture kFixtures[] = {"]
        for q, text in rows:
            out.append(f"    {{{cpp_string(q)}, {cpp_string(text)}}},")
        out += ["};", "", "} // namespace", ""]
    if ns:
        out.append(f"namespace {ns} {{")
    out.append(f"::protocol::FixtureTable {name}() {{")
    out.append("    return kFixtures;" if rows else "    return {};")
    out.append("}")
    if ns:
        out.append(f"}} // namespace {ns}")
    write_if_changed(args.out, "\n".join(out) + "\n")


# ---------------------------------------------------------------------------------------------


def cmd_thrift(args):
    os.makedirs(args.out, exist_ok=True)
    proc = subprocess.run([args.compiler, "-r", "--gen", "json", "-out", args.out, args.file],
                          capture_output=True, text=True)
    noise = re.compile(r'^\[WARNING:.*\] The "byte" type is a compatibility alias')
    for line in (proc.stdout + proc.stderr).splitlines():
        if line.strip() and not noise.match(line):
            print(line, file=sys.stderr)
    return proc.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("thrift")
    p.add_argument("--compiler", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("file")
    p = sub.add_parser("struct")
    p.add_argument("--json", required=True)
    p.add_argument("--idl-root", required=True)
    p.add_argument("--area", required=True)
    p.add_argument("--chunks", type=int, default=1)
    p.add_argument("--out", required=True)
    for cmd in ("registry", "fixtures"):
        p = sub.add_parser(cmd)
        p.add_argument("--out", required=True)
        p.add_argument("--function", required=True)
        p.add_argument("json", nargs="*")
    args = ap.parse_args()
    try:
        if args.command == "thrift":
            return cmd_thrift(args)
        {"struct": cmd_struct, "registry": cmd_registry, "fixtures": cmd_fixtures}[args.command](args)
    except GenError as e:
        print(f"thriftgen: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
