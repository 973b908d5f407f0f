#!/usr/bin/env python3
"""Writes the mechanical parts of the managed facade from KelStbViews.table and the other *.table files
beside it (see the comment at the top of KelStbViews.table): KelStbGenerated.h and KelStbGenerated.cpp (the
flat C exports), KelStbGenerated.cs (the P/Invoke declarations and the view classes with their table
methods) and KelStbGeneratedProbes.h (every export as one call, for the boundary's tests). The tables are
read as one: a row may name a view of another table.

    generate_managed.py <table>... <output folder>
"""
import pathlib
import re
import sys

# Managed type -> (C type of the export parameter, C# type of the P/Invoke parameter, the managed argument as
# it is passed ({} is the parameter), the managed type the host sees).
TEXT = "[MarshalAs(UnmanagedType.LPWStr)] string"
PARAM_TYPES = {
    "int": ("int32_t", "int", "{}", "int"),
    "double": ("double", "double", "{}", "double"),
    # A double that goes through CKelStbManagerCLI.D first: the most negative double becomes DBL_MIN.
    "double@D": ("double", "double", "CKelStbManagerCLI.D({})", "double"),
    "bool": ("int32_t", "int", "({} ? 1 : 0)", "bool"),
    "String": ("const char16_t*", TEXT, "{}", "String"),
    # Kinds that cross as the text of their member's name (NONE: null, no kind given).
    "KIND_COLUMN_CLI": ("const char16_t*", TEXT, "KelStbEnumText.KindText({})", "KIND_COLUMN_CLI"),
    "KIND_BEAM_CLI": ("const char16_t*", TEXT, "KelStbEnumText.KindText({})", "KIND_BEAM_CLI"),
    "KIND_BRACE_CLI": ("const char16_t*", TEXT, "KelStbEnumText.KindText({})", "KIND_BRACE_CLI"),
    # The steel shape kind crosses as its number.
    "SEC_STEEL_ENUM_CLI": ("int32_t", "int", "(int){}", "SEC_STEEL_ENUM_CLI"),
}
TEXT_PARAMS = {t for t, types in PARAM_TYPES.items() if types[0] == "const char16_t*"}
# Managed result type -> (C result type, C# P/Invoke result type, value returned when the native call throws).
RESULT_TYPES = {
    "void": ("void", "void", None),
    "int": ("int32_t", "int", "-1"),
    "double": ("double", "double", "DBL_MIN"),
    "bool": ("int32_t", "int", "0"),
    "String": ("char16_t*", "IntPtr", "nullptr"),
}
VIEW_RESULT = ("void*", "IntPtr", "nullptr")


class Table:
    def __init__(self, paths):
        self.views = {}    # managed class -> dict(native, field, header, kind, base)
        self.order = []    # managed classes in table order
        self.methods = []  # dicts: cls, name, result, params [(type, name)], call
        self.lists = []    # dicts: cls, name, item, container, items
        # Every [views] section first, so that the other rows may name views of any table.
        for wanted_views in (True, False):
            for path in paths:
                self.read(path, wanted_views)
        for cls in self.order:
            base = self.views[cls]["base"]
            if base is not None and base not in self.views:
                sys.exit(f"{cls}: base view {base} has no row in [views]")
        self.number_exports()

    def read(self, path, wanted_views):
        section = None
        for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                section = line.strip("[]")
                continue
            if (section == "views") != wanted_views:
                continue
            cells = [cell.strip() for cell in line.split("|")]
            where = f"{path}:{number}"
            if section == "views":
                self.need(cells, 5, where)
                cls, native, field, header, kind = cells
                kind, _, base = kind.partition(":")
                if kind not in ("view", "shared", "element", "plain", "shape", "facade") or (base and kind != "element"):
                    sys.exit(f"{where}: unknown kind {cells[4]}")
                self.views[cls] = dict(native=native, field=field, header=header, kind=kind, base=base or None)
                self.order.append(cls)
            elif section == "methods":
                self.need(cells, 5, where)
                cls, name, result, params, call = cells
                self.known(cls, where)
                if result not in RESULT_TYPES and result not in self.views:
                    sys.exit(f"{where}: unknown result type {result}")
                parsed = []
                for param in filter(None, (p.strip() for p in params.split(","))):
                    ptype, pname = param.split()
                    if ptype not in PARAM_TYPES:
                        sys.exit(f"{where}: parameter type {ptype} is not for the table; write it by hand")
                    parsed.append((ptype, pname))
                if call == "=":
                    call = f"{name}({', '.join(p for _, p in parsed)})"
                self.methods.append(dict(cls=cls, name=name, result=result, params=parsed, call=call))
            elif section == "lists":
                self.need(cells, 5, where)
                cls, name, item, container, items = cells
                self.known(cls, where)
                self.known(item, where)
                self.lists.append(dict(cls=cls, name=name, item=item, container=container, items=items))
            else:
                sys.exit(f"{where}: row outside a section")

    def number_exports(self):
        # Overloads get numbered exports, in table order; a list getter counts as one more overload.
        seen = {}
        for row in self.methods + self.lists:
            key = (row["cls"], row["name"])
            seen[key] = seen.get(key, 0) + 1
            suffix = "" if seen[key] == 1 else f"_{seen[key]}"
            row["export"] = f"{row['cls']}_{row['name']}{suffix}"

    def inherits(self, cls, method):
        """Whether a base view of cls has a method of the same name and parameter types."""
        signature = [t for t, _ in method["params"]]
        base = self.views[cls]["base"]
        while base:
            for other in self.methods:
                if other["cls"] == base and other["name"] == method["name"] and \
                        [t for t, _ in other["params"]] == signature:
                    return True
            base = self.views[base]["base"]
        return False

    @staticmethod
    def need(cells, count, where):
        if len(cells) != count:
            sys.exit(f"{where}: expected {count} columns, found {len(cells)}")

    def known(self, cls, where):
        if cls not in self.views:
            sys.exit(f"{where}: {cls} has no row in [views]")


def native_expression(method, native):
    """The C++ expression of the native call, with each parameter converted from its C form."""
    call = method["call"]
    for ptype, pname in method["params"]:
        if ptype in TEXT_PARAMS:
            call = re.sub(rf"\b{pname}\b", f"{pname}_.Get()", call)
        elif ptype == "bool":
            call = re.sub(rf"\b{pname}\b", f"({pname} != 0)", call)
    if not re.search(r"\bself\b", call):
        call = f"self->{call}"
    return call


def shape_kind(native):
    """The shape kind member of a shape class: CKelStbSecRollLipC gives SEC_ROLL_LIP_C_CLI."""
    words = re.findall(r"[A-Z][a-z]+|[A-Z]+(?![a-z])", native[len("CKelStbSec"):])
    return "SEC_" + "_".join(word.upper() for word in words) + "_CLI"


def self_line(view):
    """The export's first line: the native object of the handle. A shape's handle is the library's
    CKelStbSecAbstract pointer, so it is cast through that base."""
    if view["kind"] == "shape":
        return f"  auto* self = static_cast<{view['native']}*>(static_cast<CKelStbSecAbstract*>(pSelf));"
    return f"  auto* self = static_cast<{view['native']}*>(pSelf);"


def write_cpp(table, out):
    header = ["// Generated by generate_managed.py from KelStbViews.table: the flat C exports of the table methods.",
              "#pragma once", "", "#include <cstdint>", "", 'extern "C" {']
    source = ["// Generated by generate_managed.py from KelStbViews.table: the flat C exports of the table methods.",
              '#include "KelStbGenerated.h"', "", "#include <cfloat>", "#include <climits>", "",
              '#include "managed/KelStbExport.h"']
    for header_path in sorted({view["header"] for view in table.views.values()}):
        source.append(f'#include "{header_path}"')
    source += ["", "using kel::managed::Guard;", "using kel::managed::NewText;", "using kel::managed::TextArg;",
               "", 'extern "C" {', ""]
    for method in table.methods:
        view = table.views[method["cls"]]
        result = method["result"]
        ctype, _, fallback = RESULT_TYPES.get(result, VIEW_RESULT)
        args = ["void* pSelf"] + [f"{PARAM_TYPES[t][0]} {n}" for t, n in method["params"]]
        signature = f"{ctype} {method['export']}({', '.join(args)}) noexcept"
        header.append(f"{signature};")
        source.append(f"{signature} {{")
        source.append(self_line(view))
        # The text copies are made inside the guard: running out of memory there gives the fallback.
        copies = "".join(f"const TextArg {pname}_({pname}); " for ptype, pname in method["params"]
                         if ptype in TEXT_PARAMS)
        call = native_expression(method, view["native"])
        if result == "void":
            body = f"{call};"
        elif result == "bool":
            body = f"return {call} ? 1 : 0;"
        elif result == "String":
            body = f"return NewText({call});"
        elif result in table.views:
            body = f"return kel::managed::ToHandle({call});"
        else:
            body = f"return {call};"
        if fallback is None:
            source.append(f"  Guard([&] {{ {copies}{body} }});")
        else:
            source.append(f"  return Guard([&]() -> {ctype} {{ {copies}{body} }}, {fallback});")
        source.append("}")
        source.append("")
    for lst in table.lists:
        view = table.views[lst["cls"]]
        signature = f"int32_t {lst['export']}(void* pSelf, void** pItems, int32_t nCapacity) noexcept"
        header.append(f"{signature};")
        source.append(f"{signature} {{")
        source.append(self_line(view))
        source.append(f"  return Guard([&]() -> int32_t {{ return kel::managed::FillItems(self->{lst['items']}, "
                      f"pItems, nCapacity); }}, 0);")
        source.append("}")
        source.append("")
    for cls in table.order:
        view = table.views[cls]
        if not view["base"]:
            continue
        # A derived view hands its pointer, converted to the base view's native class, to the base view.
        base_native = table.views[view["base"]]["native"]
        signature = f"void* {cls}_ToBase(void* pSelf) noexcept"
        header.append(f"{signature};")
        source.append(f"{signature} {{")
        source.append(f"  return kel::managed::ToHandle(static_cast<{base_native}*>(static_cast<{view['native']}*>(pSelf)));")
        source.append("}")
        source.append("")
    for cls in table.order:
        view = table.views[cls]
        if view["kind"] != "element" or view["base"]:
            continue
        signature = (f"void* {cls}_GetExtProperty(void* pSelf, const char16_t* szKey, const char16_t* szIdentifier) "
                     "noexcept")
        header.append(f"{signature};")
        source.append(f"{signature} {{")
        source.append(self_line(view))
        source.append("  return Guard([&]() -> void* {")
        source.append("    const TextArg key(szKey);")
        source.append("    const TextArg identifier(szIdentifier);")
        source.append("    return kel::managed::ToHandle(self->GetExtProperty(key.Get(), identifier.Get()));")
        source.append("  }, nullptr);")
        source.append("}")
        source.append("")
    header += ["}", ""]
    source += ['}  // extern "C"', ""]
    (out / "KelStbGenerated.h").write_text("\n".join(header), encoding="utf-8")
    (out / "KelStbGenerated.cpp").write_text("\n".join(source), encoding="utf-8")


def write_probes(table, out):
    """KelStbGeneratedProbes.h, for the boundary's tests: every generated export as one call with its handle's
    class, so that a test reaches each export without listing it."""
    lines = ["// Generated by generate_managed.py from KelStbViews.table: every generated export as a row for the",
             "// boundary's tests. VisitGeneratedExports(visit) calls visit(name, ExportHandle<Native, bShape>{},",
             "// nTexts, call) once per export: Native is the class of the object the handle points to (a shape's",
             "// handle is its CKelStbSecAbstract pointer when bShape), nTexts the number of text arguments, and",
             "// call(pSelf, text), an ExportCall, calls the export with every text argument text and every number 0",
             "// and answers whether the result is the export's fallback (a void export, or one without one: true).",
             "#pragma once", "", "#include <cfloat>", "", '#include "KelStbGenerated.h"',
             '#include "managed/KelStbExport.h"']
    for header_path in sorted({view["header"] for view in table.views.values()}):
        lines.append(f'#include "{header_path}"')
    lines += ["", "namespace kel::managed::generated {", "",
              "template <class Native, bool bShape>",
              "struct ExportHandle {",
              "  using Type = Native;",
              "  static constexpr bool kShape = bShape;",
              "};", "",
              "using ExportCall = bool (*)(void* pSelf, const char16_t* text);", "",
              "// One row; the call is a plain function, so that visit is made once per handle class.",
              "template <class Visit, class Handle>",
              "void VisitExport(Visit& visit, const char* name, Handle handle, int nTexts, ExportCall call) {",
              "  visit(name, handle, nTexts, call);",
              "}", "",
              "template <class Visit>",
              "void VisitGeneratedExports(Visit&& visit) {"]

    def row(name, view, texts, call, result):
        handle = f"ExportHandle<{view['native']}, {'true' if view['kind'] == 'shape' else 'false'}>{{}}"
        ctype, _, fallback = RESULT_TYPES.get(result, VIEW_RESULT)
        if fallback is None:
            body = f"{call}; return true;"
        elif ctype == "char16_t*":
            body = f"char16_t* text_ = {call}; KelStb_FreeText(text_); return text_ == nullptr;"
        else:
            body = f"return {call} == {fallback};"
        lines.append(f'  VisitExport(visit, "{name}", {handle}, {texts},')
        lines.append(f"        [](void* pSelf, [[maybe_unused]] const char16_t* text) {{ {body} }});")

    for method in table.methods:
        args = ["pSelf"] + ["text" if t in TEXT_PARAMS else "0" for t, _ in method["params"]]
        texts = sum(1 for t, _ in method["params"] if t in TEXT_PARAMS)
        row(method["export"], table.views[method["cls"]], texts, f"{method['export']}({', '.join(args)})",
            method["result"])
    for lst in table.lists:
        row(lst["export"], table.views[lst["cls"]], 0, f"{lst['export']}(pSelf, nullptr, 0)", "int")
    for cls in table.order:
        view = table.views[cls]
        if view["base"]:
            row(f"{cls}_ToBase", view, 0, f"{cls}_ToBase(pSelf)", "void")
        elif view["kind"] == "element":
            row(f"{cls}_GetExtProperty", view, 2, f"{cls}_GetExtProperty(pSelf, text, text)", cls)
    lines += ["}", "", "}  // namespace kel::managed::generated", ""]
    (out / "KelStbGeneratedProbes.h").write_text("\n".join(lines), encoding="utf-8")


def cs_call_args(method):
    return ", ".join(["Native"] + [PARAM_TYPES[t][2].format(n) for t, n in method["params"]])


def write_cs(table, out):
    lines = ["// Generated by generate_managed.py from KelStbViews.table: P/Invoke declarations and view bodies.",
             "using System;", "using System.Collections.Generic;", "using System.Runtime.InteropServices;", "",
             "internal static partial class KelStbNative {"]
    for method in table.methods:
        result = method["result"]
        cs_result = RESULT_TYPES.get(result, VIEW_RESULT)[1]
        args = ["HandleRef self"] + [f"{PARAM_TYPES[t][1]} {n}" for t, n in method["params"]]
        lines.append(f"  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]")
        lines.append(f"  internal static extern {cs_result} {method['export']}({', '.join(args)});")
    for lst in table.lists:
        lines.append(f"  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]")
        lines.append(f"  internal static extern int {lst['export']}(HandleRef self, [In, Out] IntPtr[] items, "
                     "int capacity);")
    for cls in table.order:
        if table.views[cls]["base"]:
            lines.append(f"  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]")
            lines.append(f"  internal static extern IntPtr {cls}_ToBase(IntPtr self);")
        elif table.views[cls]["kind"] == "element":
            lines.append(f"  [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]")
            lines.append(f"  internal static extern IntPtr {cls}_GetExtProperty(HandleRef self, "
                         "[MarshalAs(UnmanagedType.LPWStr)] string szKey, "
                         "[MarshalAs(UnmanagedType.LPWStr)] string szIdentifier);")
    lines += ["}", ""]

    for cls in table.order:
        view = table.views[cls]
        kind = view["kind"]
        field = view["field"]
        owner = {"facade": "this", "shape": "Owner"}.get(kind, "m_hOwner")
        lists = [lst for lst in table.lists if lst["cls"] == cls]
        if kind == "facade":
            lines.append(f"public partial class {cls} {{")
        elif kind == "shape":
            # A shape view: the owner, the native handle and the shape protocol live in CKelStbSecAbstractCLI.
            lines.append(f"public partial class {cls} : CKelStbSecAbstractCLI {{")
            lines.append(f"  internal IntPtr {field};")
            lines.append(f"  internal {cls}(IKelNativeOwner owner, IntPtr native) : base(owner, native, "
                         f"SEC_STEEL_ENUM_CLI.{shape_kind(view['native'])}) {{")
            lines.append(f"    {field} = native;")
            lines.append("  }")
            lines.append("  public override bool Set(String szType, double[] dKzSize, int nSide) {")
            lines.append("    return SetDims(szType, dKzSize, nSide);")
            lines.append("  }")
            lines.append("  public override String Get(String strType, double[] dKzSize, ref int nSide) {")
            lines.append("    return GetDims(dKzSize, ref nSide);")
            lines.append("  }")
            lines.append("  public override bool IsEqualTo(String szType, double[] dKzSize, int nSide) {")
            lines.append("    return IsSameDims(szType, dKzSize, nSide);")
            lines.append("  }")
            lines.append("  public override SEC_STEEL_ENUM_CLI GetKind() {")
            lines.append("    return ShapeKind();")
            lines.append("  }")
        else:
            derived = view["base"]
            base = {"view": " : IDisposable", "shared": " : IDisposable", "element": " : CKelStbElementCLI",
                    "plain": ""}[kind]
            if derived:
                base = f" : {derived}"
            # A derived view hides the base view's pointer accessors with its own.
            hides = "new " if derived else ""
            lines.append(f"public partial class {cls}{base} {{")
            lines.append(f"  internal IntPtr {field};")
            lines.append("  // The facade whose native tree holds the object; the view keeps it alive.")
            lines.append("  private readonly IKelNativeOwner m_hOwner;")
            for lst in lists:
                lines.append(f"  private List<{lst['item']}> {lst['container']} = new List<{lst['item']}>();")
            to_base = f" : base(owner, KelStbNative.{cls}_ToBase(native))" if derived else ""
            lines.append(f"  internal {cls}(IKelNativeOwner owner, IntPtr native){to_base} {{")
            lines.append("    m_hOwner = owner;")
            lines.append(f"    {field} = native;")
            lines.append("    OnCreated();")
            lines.append("  }")
            lines.append("  partial void OnCreated();")
            lines.append(f"  internal {hides}IKelNativeOwner Owner {{ get {{ return m_hOwner; }} }}")
            if kind == "plain":
                lines.append("  internal HandleRef Native {")
                lines.append("    get {")
                lines.append("      m_hOwner.ThrowIfDisposed();")
                lines.append(f"      return new HandleRef(m_hOwner, {field});")
                lines.append("    }")
                lines.append("  }")
            else:
                lines.append("  private bool m_bDisposed;")
                lines.append(f"  internal {hides}HandleRef Native {{")
                lines.append("    get {")
                # A shared view is handed out again after a host disposed it: only its facade's end ends it.
                if kind != "shared":
                    lines.append(f"      if (m_bDisposed) throw new ObjectDisposedException(\"{cls}\");")
                lines.append("      m_hOwner.ThrowIfDisposed();")
                lines.append(f"      return new HandleRef(m_hOwner, {field});")
                lines.append("    }")
                lines.append("  }")
                lines.append("  partial void OnDisposing();")
                if kind in ("view", "shared"):
                    lines.append("  public void Dispose() {")
                    lines.append("    Dispose(true);")
                    lines.append("    GC.SuppressFinalize(this);")
                    lines.append("  }")
                    lines.append("  protected virtual void Dispose(bool disposing) {")
                else:
                    lines.append("  protected override void Dispose(bool disposing) {")
                lines.append("    if (m_bDisposed) return;")
                lines.append("    m_bDisposed = true;")
                if derived:
                    lines.append("    base.Dispose(disposing);")
                lines.append("    if (!disposing) return;")
                for lst in lists:
                    lines.append(f"    {lst['container']}.Clear();")
                lines.append("    OnDisposing();")
                lines.append("  }")
            if kind == "element" and not derived:
                lines.append("  public override CKelStbExtPropertyCLI GetExtProperty(String szKey, String szIdentifier) {")
                lines.append(f"    IntPtr result = KelStbNative.{cls}_GetExtProperty(Native, szKey, szIdentifier);")
                lines.append("    return result == IntPtr.Zero ? null : new CKelStbExtPropertyCLI(m_hOwner, result);")
                lines.append("  }")
        for method in [m for m in table.methods if m["cls"] == cls]:
            result = method["result"]
            params = ", ".join(f"{PARAM_TYPES[t][3]} {n}" for t, n in method["params"])
            # GetType() hides the runtime's own type query of every object, and a method of a derived view
            # the base view's method of the same name and parameters.
            hides = "new " if method["name"] == "GetType" and not method["params"] else ""
            if table.inherits(cls, method):
                hides = "new "
            returns = "String" if result == "String" else result
            lines.append(f"  public {hides}{returns} {method['name']}({params}) {{")
            call = f"KelStbNative.{method['export']}({cs_call_args(method)})"
            if result == "void":
                lines.append(f"    {call};")
            elif result == "bool":
                lines.append(f"    return {call} != 0;")
            elif result == "String":
                lines.append(f"    return KelStbText.TakeCLIString({call});")
            elif result in table.views:
                lines.append(f"    IntPtr result = {call};")
                lines.append(f"    return result == IntPtr.Zero ? null : new {result}({owner}, result);")
            else:
                lines.append(f"    return {call};")
            lines.append("  }")
        for lst in lists:
            container = lst["container"]
            lines.append(f"  public List<{lst['item']}> {lst['name']}() {{")
            lines.append("    HandleRef self = Native;")
            lines.append(f"    {container}.Clear();")
            lines.append(f"    int count = KelStbNative.{lst['export']}(self, null, 0);")
            lines.append(f"    if (count <= 0) return {container};")
            lines.append("    IntPtr[] items = new IntPtr[count];")
            lines.append(f"    KelStbNative.{lst['export']}(self, items, count);")
            lines.append(f"    foreach (IntPtr item in items) {container}.Add(new {lst['item']}({owner}, item));")
            lines.append(f"    return {container};")
            lines.append("  }")
        lines += ["}", ""]
    (out / "KelStbGenerated.cs").write_text("\n".join(lines), encoding="utf-8")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    table = Table(sys.argv[1:-1])
    out = pathlib.Path(sys.argv[-1])
    out.mkdir(parents=True, exist_ok=True)
    write_cpp(table, out)
    write_cs(table, out)
    write_probes(table, out)


if __name__ == "__main__":
    main()
