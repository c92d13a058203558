#include "transponder_identity.h"

namespace orbilog {

std::size_t TransponderIdentityHash::operator()(TransponderIdentity identity) const noexcept {
  // The finaliser of MurmurHash3.
  std::uint64_t h = identity * 0x9E3779B97F4A7C15ULL;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return static_cast<std::size_t>(h);
}

}  // namespace orbilog
