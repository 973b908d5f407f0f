// Anchor of the shared library KelStb; every component is linked into it whole.
namespace kel {
const char* LibraryName() { return "KelStb"; }
}  // namespace kel
