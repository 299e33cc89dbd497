// The product's title, as the application calls itself in window captions.
#pragma once

namespace revizu {

inline constexpr char ProductTitle[] = "Ridezuri Ror";

} // namespace revizu
