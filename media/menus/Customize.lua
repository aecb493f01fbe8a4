import("backdrop").titled "Locker Room"
