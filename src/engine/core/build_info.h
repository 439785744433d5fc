// Whether this is a development build (debug, assertions on): developer-only
// handlers and log lines exist only there; a release build never offers them.
#pragma once

namespace engine {

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace engine
