#pragma once

/// Whose hidden potential an inquiry reveals.
enum class eInquiryType { Hero = 10, Item = 20 };
