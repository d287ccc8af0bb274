<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CardClicks</name>
    <message>
        <source>单击或按%1，在表达式中输入%2</source>
        <extracomment>A card&apos;s tooltip and what a screen reader says it does: %1 is its key, %2 the number it types.</extracomment>
        <translation>Click or press %1 to type %2 into the expression</translation>
    </message>
    <message>
        <source>单击或按%1，在表达式中输入%2（A、J、Q、K都算作%2）</source>
        <extracomment>The tooltip of an A, J, Q or K, which type the number they count for: %1 is the card&apos;s key, %2 that number.</extracomment>
        <translation>Click or press %1 to type %2 into the expression (A, J, Q and K count as %2)</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>红桃</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>黑桃</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>方块</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>梅花</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>2</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>3</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>4</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>5</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>6</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>7</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>8</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>9</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>10</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>King</translation>
    </message>
    <message>
        <source>牌背</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>A card&apos;s name for screen readers: %1 is the suit, %2 the rank.</extracomment>
        <translation>%2 of %1</translation>
    </message>
</context>
<context>
    <name>CardsDialog</name>
    <message>
        <source>自选四张牌</source>
        <translation>Choose cards</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the card letters A, J, Q, K in a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>需要四张牌，输入了%1张。</source>
        <translation>Four cards are needed; you entered %1.</translation>
    </message>
    <message>
        <source>没有“%1”这张牌：牌的数在%2到%3之间。</source>
        <translation>There is no card &apos;%1&apos;: the numbers run from %2 to %3.</translation>
    </message>
    <message>
        <source>四张牌</source>
        <translation>Four cards</translation>
    </message>
    <message>
        <source>逗号前后缺少一张牌。</source>
        <translation>A card is missing next to a comma.</translation>
    </message>
    <message>
        <source>请输入四张牌。</source>
        <translation>Enter four cards.</translation>
    </message>
    <message>
        <source>“%1”不是有效的牌：请写%2到%3的数，或%4。</source>
        <translation>&apos;%1&apos; is not a card: write a number from %2 to %3, or %4.</translation>
    </message>
    <message>
        <source>请输入四张牌（%1～%2或%3），用空格或逗号隔开(&amp;C)：</source>
        <translation>Enter four &amp;cards (%1-%2, or %3), separated by spaces or commas:</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>程序出错</source>
        <translation>Program error</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>参考答案</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请输入数学表达式!</source>
        <translation>Please enter an expression!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>您输入的数至少有一个不是系统所发4张扑克中的一个</source>
        <translation>At least one of your numbers is not among the four cards dealt.</translation>
    </message>
    <message>
        <source>成功!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>正确</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>您输入的表达式的计算结果为%1!</source>
        <extracomment>%1 is the expression&apos;s value, %2 the target; a translation may leave out %2.</extracomment>
        <translation>Your expression makes %1, not %2.</translation>
    </message>
    <message>
        <source>您的输入有误</source>
        <translation>Your input is not valid.</translation>
    </message>
    <message>
        <source>请先按%1开始游戏。</source>
        <translation>Press %1 to start a game first.</translation>
    </message>
    <message>
        <source>第%1种解法（共%2种）：%3</source>
        <extracomment>%1 is the answer&apos;s place, %2 the number of answers, %3 the answer.</extracomment>
        <translation>Answer %1 of %2: %3</translation>
    </message>
    <message>
        <source>这里%1得%2：除法舍去余数。</source>
        <translation>%1 gives %2 here: division drops the remainder.</translation>
    </message>
    <message>
        <source>是否要退出游戏?</source>
        <translation>Do you want to quit the game?</translation>
    </message>
    <message>
        <source>系统询问</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>请输入合法字符!</source>
        <translation>Please type only digits, + - * / and parentheses!</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>这四张牌各用一次凑不出%1点，请按%2重新发牌。</source>
        <translation>These four cards cannot make %1 with each card used once.
Press %2 to deal again.</translation>
    </message>
    <message>
        <source>难度：%1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>这里%1即%2/%3，得%4：除法舍去余数。</source>
        <translation>%1 is %2/%3, which gives %4: division drops the remainder.</translation>
    </message>
    <message>
        <source>这四张牌各用一次可以凑出%1点，只有一种解法。
再按%2查看。</source>
        <translation>These four cards make %1 with each card used once, in one way.
Press %2 again to see it.</translation>
    </message>
    <message>
        <source>这四张牌各用一次可以凑出%1点，共有%2种解法。
再按%3依次查看每种解法。</source>
        <translation>These four cards make %1 with each card used once, in %2 ways.
Press %3 again to see them one by one.</translation>
    </message>
    <message>
        <source>%1
难度：%2。</source>
        <extracomment>The hint&apos;s count box with the deal&apos;s level on a line of its own: %1 is the count sentence, %2 the level&apos;s name.</extracomment>
        <translation>%1
Level: %2.</translation>
    </message>
    <message>
        <source>唯一解法：%1</source>
        <extracomment>The deal&apos;s only answer; %1 is the answer.</extracomment>
        <translation>The only answer: %1</translation>
    </message>
    <message>
        <source>这不是完整的算式：第%1个字符有误。</source>
        <extracomment>Under the usual rules: %1 is the place (from 1) of the first character that cannot stand where it stands, or one past the end when the expression stops too early.</extracomment>
        <translation>This is not a whole expression: character %1 cannot stand there.</translation>
    </message>
    <message>
        <source>%1不是发到的牌。</source>
        <translation>%1 is not one of the cards dealt.</translation>
    </message>
    <message>
        <source>%1用的次数比发到的多：每张牌只能用一次。</source>
        <translation>%1 is used more often than it was dealt: each card is used once.</translation>
    </message>
    <message>
        <source>没有用到%1：每张牌都要用一次。</source>
        <extracomment>%1 is the card as its face shows it (A, 2 to 10, J, Q, K).</extracomment>
        <translation>The %1 is not used: each card must be used once.</translation>
    </message>
    <message>
        <source>不能除以0。</source>
        <translation>You cannot divide by 0.</translation>
    </message>
    <message>
        <source>数太大，算不出来。</source>
        <translation>The numbers are too large to work out.</translation>
    </message>
    <message>
        <source>您输入的表达式的计算结果为%1，不是%2。</source>
        <extracomment>Under the usual rules, where the value may be a fraction: %1 is the value (73/3, -4), %2 the target.</extracomment>
        <translation>Your expression makes %1, not %2.</translation>
    </message>
    <message>
        <source>%1不是整数：通常规则保留分数。</source>
        <translation>%1 is not whole: the usual rules keep fractions.</translation>
    </message>
    <message>
        <source>%1即%2，不是整数：通常规则保留分数。</source>
        <translation>%1 is %2, which is not whole: the usual rules keep fractions.</translation>
    </message>
    <message>
        <source>通常规则</source>
        <translation>Usual rules</translation>
    </message>
    <message>
        <source>本游戏规则</source>
        <translation>This game&apos;s rules</translation>
    </message>
    <message>
        <source>下一局起：%1</source>
        <extracomment>Beside the level: the rules chosen take effect at the next deal. %1 is their name.</extracomment>
        <translation>From the next deal: %1</translation>
    </message>
    <message>
        <source>今日%1/%2 %3</source>
        <extracomment>The mark over the cards while one of the day&apos;s five deals is on the table: its place among the five, then the level&apos;s stars.</extracomment>
        <translation>Today %1/%2 %3</translation>
    </message>
    <message>
        <source>今日五局的第%1局，%2</source>
        <extracomment>The level mark&apos;s tooltip and spoken name on one of the day&apos;s deals.</extracomment>
        <translation>Today&apos;s deal %1 of 5, %2</translation>
    </message>
</context>
<context>
    <name>LearningCurve</name>
    <message>
        <source>学习曲线</source>
        <extracomment>The screen-reader name of the learning curve.</extracomment>
        <translation>Learning curve</translation>
    </message>
    <message>
        <source>最近%1周（共%2周）</source>
        <extracomment>Above the learning curve when not every week fits: %1 weeks shown of %2.</extracomment>
        <translation>The latest %1 weeks (of %2)</translation>
    </message>
    <message>
        <source>最近%1天（共%2天）</source>
        <extracomment>Above the learning curve when not every day fits: %1 days shown of %2.</extracomment>
        <translation>The latest %1 days (of %2)</translation>
    </message>
    <message>
        <source>每周用时中位数</source>
        <extracomment>Above the learning curve: each point is the median of a week.</extracomment>
        <translation>Median solve time by week</translation>
    </message>
    <message>
        <source>每天用时中位数</source>
        <extracomment>Above the learning curve: each point is the median of a day.</extracomment>
        <translation>Median solve time by day</translation>
    </message>
    <message>
        <source>秒</source>
        <extracomment>The unit of the learning curve&apos;s axis, above the numbers.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>还没有解出的牌局，画不出曲线。</source>
        <translation>No solves yet, so no curve to draw.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordChart</name>
    <message>
        <source>解出用时图</source>
        <extracomment>The screen-reader name of the chart.</extracomment>
        <translation>Chart of solve times</translation>
    </message>
    <message>
        <source>秒</source>
        <extracomment>The unit of the chart&apos;s axis, above the numbers.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>还没有解出的牌局。</source>
        <translation>No deal solved yet.</translation>
    </message>
    <message>
        <source>第%1局，%2，%3</source>
        <extracomment>A bar&apos;s tooltip: %1 is the deal&apos;s number in the list, %2 its level, %3 the seconds.</extracomment>
        <translation>Deal %1, %2, %3</translation>
    </message>
    <message>
        <source>最近%1次解出（共%2次）</source>
        <extracomment>Above the chart when not every solve fits: %1 bars shown of %2 solves.</extracomment>
        <translation>The latest %1 of %2 solves</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>无</source>
        <extracomment>One letter under a bar of the chart: no solution.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>中</source>
        <extracomment>One letter under a bar of the chart: medium.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>难</source>
        <extracomment>One letter under a bar of the chart: hard.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>已解出</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>已跳过</source>
        <extracomment>A deal left for a new one before it was solved.</extracomment>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>序号</source>
        <extracomment>The column of the deal&apos;s number in the session.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>牌</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>用时(秒)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>答错次数</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>提示次数</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>各用一次无解</source>
        <extracomment>The group of the deals whose four cards cannot make 24 when each card is used exactly once (the game&apos;s own check is laxer, so &quot;no answer&quot; alone would not be true).</extracomment>
        <translation>No answer with each card once</translation>
    </message>
    <message>
        <source>易</source>
        <extracomment>One letter under a bar of the chart: easy.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A row of the sums: %1 is the rules&apos; name, %2 the level&apos;s.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
</context>
<context>
    <name>StoreTexts</name>
    <message numerus="yes">
        <source>当前已连续 %n 天</source>
        <extracomment>The second half of a sentence on days: the run of consecutive days up to today.</extracomment>
        <translation>
            <numerusform>current streak: %n day</numerusform>
            <numerusform>current streak: %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>共玩过 %n 天</source>
        <extracomment>The first half of a sentence: on how many days any deal was dealt.</extracomment>
        <translation>
            <numerusform>Played on %n day</numerusform>
            <numerusform>Played on %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>每日五局完成了 %n 天</source>
        <extracomment>The first half of a sentence: on how many days the day&apos;s five deals were all played.</extracomment>
        <translation>
            <numerusform>Daily deals done on %n day</numerusform>
            <numerusform>Daily deals done on %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>目前没有连续</source>
        <extracomment>The second half of a sentence on days: no run of days reaches today.</extracomment>
        <translation>no current streak</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <extracomment>Two halves of a sentence on days joined, e.g. &quot;played on 12 days; current streak: 3 days.&quot;</extracomment>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：%1 不是数据库文件，游戏没有改动它。</source>
        <extracomment>%1 is the record&apos;s file. The game leaves the file untouched.</extracomment>
        <translation>The record cannot be kept: %1 is not a database; the game leaves it as it is.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：%1 已损坏或不完整，游戏没有改动它。</source>
        <extracomment>%1 is the record&apos;s file: a database cut short or with damaged pages.</extracomment>
        <translation>The record cannot be kept: %1 is damaged or cut short; the game leaves it as it is.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：%1 是较新版本的游戏写下的，这个版本读不了。</source>
        <translation>The record cannot be kept: %1 was written by a newer version of the game, which this one cannot read.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：%1 或它所在的文件夹是只读的。</source>
        <translation>The record cannot be kept: %1 or its folder is read-only.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：无法创建文件夹 %1。</source>
        <translation>The record cannot be kept: the folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：磁盘已满，%1 写不进去了。</source>
        <translation>The record cannot be kept: the disk is full, and %1 cannot grow.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：%1 一直被另一个正在运行的游戏占用。</source>
        <extracomment>%1 is the record&apos;s file, which another running copy of the game held too long.</extracomment>
        <translation>The record cannot be kept: another game that is running keeps %1 busy.</translation>
    </message>
    <message>
        <source>成绩记录无法保存：缺少 Qt 的 SQLite 驱动（软件包 libqt6sql6-sqlite）。</source>
        <extracomment>libqt6sql6-sqlite is the name of the Debian package; keep it as it is.</extracomment>
        <translation>The record cannot be kept: Qt&apos;s SQLite driver is missing (the package libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>成绩记录无法保存：读写 %1 时出错。</source>
        <translation>The record cannot be kept: reading or writing %1 failed.</translation>
    </message>
    <message>
        <source>新纪录：%1难度最快用时%2秒</source>
        <extracomment>The status line of the record window: %1 is the level, %2 the seconds.</extracomment>
        <translation>New best: %1 in %2 s</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>主页:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>邮箱:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(Ver %1)</source>
        <extracomment>The line under the program&apos;s name; %1 is the version, as in 2.3.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TFrm_Help</name>
    <message>
        <source>游戏规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>1.点击&quot;开始游戏&quot;，游戏开始，系统将发出4张扑克牌。
2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，
   以最快的速度得出24（可以使用括号），JQKA和&quot;王&quot;算做1。
   然后在文本框中写好表达式，接着点击&quot;计算&quot;按钮。
3.这时系统会计算输入表达式的结果，告诉用户是对还是错了。
  如果错了可以再次输入新的表达式， 重复上一步。
  直到您的表达式正确，这时系统会恭喜算对了！</source>
        <translation>1. Click &quot;Start game&quot;: the game starts and deals four playing cards.
2. Use the numbers on the cards and + - * / to make 24 as fast
   as you can (parentheses allowed); J, Q, K, A and jokers count as 1.
   Then type the expression in the text box and click &quot;Calculate&quot;.
3. The game works out your expression and tells you whether it is right.
   If it is wrong, type a new expression and click &quot;Calculate&quot; again,
   until it is right and the game congratulates you!</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>通常规则（在“发牌”菜单中选择）：
1. 每张牌按牌面计数：A为1，2到10按数字，J、Q、K分别为11、12、13。
2. 四张牌每张恰好用一次，不能用别的数。
3. 可以用加减乘除和括号，先乘除后加减，同级运算从左到右。
4. 按分数精确计算：除法不舍去余数，中间结果可以是分数或负数；除数不能为0。
5. 结果等于24即为正确。</source>
        <translation>Usual rules (chosen in the Deal menu):
1. Each card counts as its face: A is 1, 2 to 10 as shown, J, Q and K are 11, 12 and 13.
2. Use each of the four cards exactly once, and no other number.
3. Use + - * / and parentheses; * and / before + and -, left to right.
4. Work exactly with fractions: division keeps the remainder, and steps may be fractions or below zero; you cannot divide by 0.
5. An expression that makes 24 is right.</translation>
    </message>
</context>
<context>
    <name>TFrm_Point</name>
    <message>
        <source>使用时间(秒):</source>
        <translation>Time (s):</translation>
    </message>
    <message>
        <source>输入数学表达式:</source>
        <translation>Enter an expression:</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>数学表达式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>重新发牌</source>
        <translation>Deal again</translation>
    </message>
    <message>
        <source>重新游戏</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>使用时间%1秒</source>
        <translation>Time used: %1 s</translation>
    </message>
    <message>
        <source>游戏规则(%1)</source>
        <translation>Rules (%1)</translation>
    </message>
    <message>
        <source>开始游戏(%1)</source>
        <translation>Start game (%1)</translation>
    </message>
    <message>
        <source>提示(%1)</source>
        <translation>Hint (%1)</translation>
    </message>
    <message>
        <source>记录(%1)</source>
        <translation>Record (%1)</translation>
    </message>
</context>
<context>
    <name>TFrm_Record</name>
    <message>
        <source>成绩记录</source>
        <translation>Session record</translation>
    </message>
    <message>
        <source>记录只在内存中，不写入磁盘，退出游戏后即消失。</source>
        <translation>The record is kept in memory only: nothing is written to disk, and it is gone when the game closes.</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>解出</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>平均用时</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>最快用时</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>解出或跳过的牌局；正在进行的一局结束后才计入。</source>
        <translation>Deals solved or skipped; the deal in play counts once it is over.</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>还没有发过牌。每发一局牌，都会记录在这里。</source>
        <translation>No deals yet. Every deal of this session will be listed here.</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>局数</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>忘掉全部记录？所有局的牌、用时、最快纪录和每日五局的成绩都会删除，无法恢复。记录文件本身保留。</source>
        <translation>Forget the whole record? Every deal with its cards and times, the best times and the daily results will be removed for good. The record file itself stays.</translation>
    </message>
    <message>
        <source>忘掉记录</source>
        <translation>Forget the record</translation>
    </message>
    <message>
        <source>记录保存在%1，只在本机。</source>
        <extracomment>%1 is the record&apos;s file.</extracomment>
        <translation>The record is kept in %1, on this computer only.</translation>
    </message>
    <message>
        <source>本次</source>
        <translation>This session</translation>
    </message>
    <message>
        <source>全部记录</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>忘掉记录...</source>
        <translation>Forget the record...</translation>
    </message>
</context>
<context>
    <name>quorvel::DealKindMenu</name>
    <message>
        <source>发牌(&amp;D)</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <source>不限难度(&amp;A)</source>
        <translation>&amp;Any level</translation>
    </message>
    <message>
        <source>简单(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>中等(&amp;M)</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>困难(&amp;H)</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>自选四张牌(&amp;C)...</source>
        <translation>&amp;Choose cards...</translation>
    </message>
    <message>
        <source>本游戏规则(&amp;G)</source>
        <translation>&amp;Game&apos;s own rules</translation>
    </message>
    <message>
        <source>通常规则：分数，J、Q、K为11、12、13(&amp;U)</source>
        <translation>&amp;Usual rules: fractions, J, Q, K are 11, 12, 13</translation>
    </message>
    <message>
        <source>今日五局(&amp;T)</source>
        <translation>&amp;Today&apos;s five deals</translation>
    </message>
</context>
<context>
    <name>quorvel::KeptRecordView</name>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>名次</source>
        <extracomment>The column of a solve&apos;s place among the level&apos;s ten fastest.</extracomment>
        <translation>Place</translation>
    </message>
    <message>
        <source>用时(秒)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>牌</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>还没有保存下来的牌局。玩过的每一局都会记在这里，退出游戏后也不会消失。</source>
        <translation>No deals kept yet. Every deal you play is kept here, and stays after the game closes.</translation>
    </message>
    <message>
        <source>各难度最快的十次解出</source>
        <translation>The ten fastest solves of each level</translation>
    </message>
    <message>
        <source>学习曲线</source>
        <translation>Learning curve</translation>
    </message>
    <message>
        <source>总用时(秒)</source>
        <translation>Total time (s)</translation>
    </message>
    <message>
        <source>解出局数</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>新纪录</source>
        <extracomment>What a screen reader adds to the row of a new fastest solve.</extracomment>
        <translation>new best</translation>
    </message>
    <message>
        <source>新上榜</source>
        <extracomment>What a screen reader adds to the row of a solve new among the ten.</extracomment>
        <translation>new in the ten</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>玩过的天数</source>
        <translation>Days played</translation>
    </message>
    <message>
        <source>当前连续天数</source>
        <translation>Current streak (days)</translation>
    </message>
    <message>
        <source>每日五局完成天数</source>
        <translation>Daily deals done (days)</translation>
    </message>
    <message>
        <source>每日五局连续天数</source>
        <translation>Daily streak (days)</translation>
    </message>
    <message>
        <source>周（自周一起）</source>
        <extracomment>The first column of the copied curve: the Monday of each week.</extracomment>
        <translation>Week (from Monday)</translation>
    </message>
    <message>
        <source>%1中位用时(秒)</source>
        <extracomment>A column of the copied curve: the median seconds of the level&apos;s solves.</extracomment>
        <translation>%1 median (s)</translation>
    </message>
</context>
</TS>
