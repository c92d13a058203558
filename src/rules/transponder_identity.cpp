/*
 * Hashes a transponder's identity for unordered sets: equal identities give equal hashes, and
 * close ones scatter.
 */
#include "transponder_identity.h"

namespace orbilog {
namespace {

// The finaliser of MurmurHash3.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

std::size_t TransponderIdentityHash::operator()(
    const TransponderIdentity& identity) const noexcept {
  const std::uint64_t rate = static_cast<std::uint32_t>(identity.SymbolRate);
  // The frequency is mixed before the rate joins, so that small differences in the two do not
  // cancel in the xor.
  return static_cast<std::size_t>(Mix(Mix(identity.Frequency * 0x9E3779B97F4A7C15ULL) ^ rate));
}

}  // namespace orbilog
