#pragma once
// The three help lines of rows 23 to 25 after every pass (code page 437, written exactly as they
// stand). The introduction page's key prompt is part of that page.

namespace padcalc {

inline constexpr const char* kHelpLine1 =
    " Hit keys 1,2,3 to change R1,R2,R3.       Hit keys A,B,C to change Ra,Rb,Rc.";
inline constexpr const char* kHelpLine2 =
    " Vary decibels with keys 9,0       G(et resistor values for minimum loss pad).";
inline constexpr const char* kHelpLine3 =
    " Hit keys S,L,D to change start data.    I(ntroduction),    Q(uit) ...  ";

}  // namespace padcalc
