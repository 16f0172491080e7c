#pragma once

namespace foundation {

// The five start-up switches of the scene, fixed once the installers have run. Every option takes
// effect only while the three-dimensional board is in use (flag 0); without it the feature tests
// report the board-independent path.
class LaunchOptions {
public:
    // Defaults are the installer's: options 1 and 4 on, 2 and 3 off, no board.
    struct Flags {
        bool flag0 = false;
        bool flag1 = true;
        bool flag2 = false;
        bool flag3 = false;
        bool flag4 = true;
    };

    LaunchOptions() = default;
    explicit LaunchOptions(const Flags& flags)
        : m_flags(flags)
    {
    }

    bool Flag0() const { return m_flags.flag0; }
    bool Flag1() const { return m_flags.flag1; }
    bool Flag2() const { return m_flags.flag2; }
    bool Flag3() const { return m_flags.flag3; }
    bool Flag4() const { return m_flags.flag4; }

    bool IsFeature1Off() const { return !m_flags.flag0 || !m_flags.flag1; }
    bool IsFeature2Off() const { return !m_flags.flag0 || !m_flags.flag2; }
    bool IsFeature4Off() const { return !m_flags.flag0 || !m_flags.flag4; }
    // Option 3 needs the board and is overruled by option 2.
    bool IsFeature3On() const { return m_flags.flag0 && !m_flags.flag2 && m_flags.flag3; }

private:
    Flags m_flags;
};

} // namespace foundation
