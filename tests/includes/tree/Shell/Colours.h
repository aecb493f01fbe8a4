// The menus' palette, which the match may not borrow.
#pragma once
