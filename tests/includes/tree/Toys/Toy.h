// A new folder gets a rank before it is built.
#pragma once
